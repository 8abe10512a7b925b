// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace darken {

// Makes "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝" draw in IPA P Gothic / IPA P Mincho
// where the former are not installed.
void installFontSubstitutes();

// The screens' two typefaces: a sans-serif for most texts, a serif for the
// story line.
enum class Typeface { Gothic, Mincho };

// The family a language's texts are drawn in, in that typeface: Noto CJK
// in its regional form for Chinese and Korean, whose letters the Japanese
// fonts lack or draw in Japanese forms; "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝" for
// Japanese and the languages of Latin letters.
QString familyFor(const QString& language, Typeface typeface);

// Whether this machine has the fonts a language's texts are drawn in.
// True for the Japanese fonts, which the package depends on, and which no
// other language could stand in for.
bool hasFontsFor(const QString& language);

// The language whose fonts the screens and the message boxes use from here
// on; Japanese's until this is called. Before the screens are made.
void useFontsFor(const QString& language);

// A font of the screens, in the family of the language in use.
QFont screenFont(Typeface typeface, int pixelSize, bool bold);

// The height of one line of `font`, a screen font: `given`, the line of
// the Japanese fonts that the screens are laid out for, or the taller line
// of a language's own fonts, measured.
int lineHeight(const QFont& font, int given);

} // namespace darken
