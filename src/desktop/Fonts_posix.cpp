// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/SystemFonts.h"

#include <QFont>

namespace darken {

namespace {

// Noto CJK in its regional forms, as the distributions package it.
constexpr OwnFonts kOwnFonts[] = {
    {"zh_CN", "Noto Sans CJK SC", "Noto Serif CJK SC"},
    {"zh_TW", "Noto Sans CJK TC", "Noto Serif CJK TC"},
    {"ko", "Noto Sans CJK KR", "Noto Serif CJK KR"},
};

} // namespace

std::span<const OwnFonts> ownFontsHere()
{
    return kOwnFonts;
}

void substituteJapaneseFonts(const QString& gothic, const QString& mincho)
{
    // Qt tries a family before its substitutes, so a machine that has the
    // MS fonts still draws in them. Asking which families are installed
    // would read the whole font configuration before the first window.
    QFont::insertSubstitution(gothic, QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(mincho, QStringLiteral("IPAPMincho"));
}

} // namespace darken
