// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace darken {

// Draws "ＭＳ Ｐゴシック" and "ＭＳ Ｐ明朝" in IPA P Gothic and IPA P Mincho on a
// machine that does not have them.
void installFontSubstitutes();

// The screens' two typefaces: a sans-serif for most texts, a serif for the
// story line.
enum class Typeface { Gothic, Mincho };

// The family that a language's texts are drawn in, in that typeface.
// Chinese and Korean use fonts of their own (Noto CJK in its regional form
// on Linux, Windows' own on Windows), because the Japanese fonts lack some
// of their letters or draw them in Japanese forms.
// Japanese and the languages of Latin letters use "ＭＳ Ｐゴシック" and
// "ＭＳ Ｐ明朝".
QString familyFor(const QString& language, Typeface typeface);

// Whether this machine has the fonts that a language's texts are drawn in.
// Always true for the languages drawn in the Japanese fonts: the package
// depends on them, and no other language could stand in.
bool hasFontsFor(const QString& language);

// Sets the language whose fonts the screens and the message boxes use from
// now on. Until it is called they use Japanese's. Call it before the
// screens are made.
void useFontsFor(const QString& language);

// A font of the screens, in the family of the language in use.
QFont screenFont(Typeface typeface, int pixelSize, bool bold);

// The height of one line of `font`, a screen font. That is `given`, the
// line of the Japanese fonts that the screens are laid out for, unless the
// language in use has fonts of its own with a taller line.
int lineHeight(const QFont& font, int given);

} // namespace darken
