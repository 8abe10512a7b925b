// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

#include "desktop/Fonts.h"

using namespace darken;

namespace {

QString drawnIn(const QString& family)
{
    return QFontInfo(QFont(family)).family();
}

TEST(FontSubstitutes, theScreensFontsDrawInIpaFonts)
{
    installFontSubstitutes();
    EXPECT_EQ(drawnIn(QStringLiteral("ＭＳ Ｐゴシック")), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(drawnIn(QStringLiteral("ＭＳ Ｐ明朝")), QStringLiteral("IPAPMincho"));
}

// The substitutes are installed whether or not the wanted fonts exist: Qt
// must still draw a family that is installed in that family itself.
TEST(FontSubstitutes, anInstalledFamilyKeepsItsOwnFace)
{
    const QString installed = QStringLiteral("IPAPGothic");
    ASSERT_EQ(drawnIn(installed), installed);
    QFont::insertSubstitution(installed, QStringLiteral("IPAPMincho"));
    EXPECT_EQ(drawnIn(installed), installed);
    QFont::removeSubstitutions(installed);
}

} // namespace
