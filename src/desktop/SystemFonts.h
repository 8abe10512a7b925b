// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// The fonts that the system has or the game brings, behind Fonts.cpp. A
// file named for the system defines these.

#include <QString>
#include <span>

namespace darken {

// A language whose texts are drawn in fonts of their own: Chinese and
// Korean, whose letters the Japanese fonts lack or draw in Japanese forms.
struct OwnFonts {
    const char* language;
    const char* gothic;
    const char* mincho;
};

// Those languages and their families on this system.
std::span<const OwnFonts> ownFontsHere();

// Lets "ＭＳ Ｐゴシック" (`gothic`) and "ＭＳ Ｐ明朝" (`mincho`) be drawn where
// the system lacks them, in IPA P Gothic and IPA P Mincho.
void substituteJapaneseFonts(const QString& gothic, const QString& mincho);

} // namespace darken
