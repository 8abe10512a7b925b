// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A language whose fonts are not installed gives way to the next one the
// player reads, on a machine whose font configuration leaves out the
// Chinese and Korean fonts (without-cjk-fonts.conf).
#include <QFontInfo>
#include <gtest/gtest.h>

#include "desktop/Fonts.h"
#include "language/Translation.h"

using namespace darken;

namespace {

TEST(MissingFonts, aLanguageWithoutItsFontsGivesWayToTheNext)
{
    ASSERT_FALSE(hasFontsFor("zh_CN"));
    ASSERT_FALSE(hasFontsFor("ko"));
    // The languages drawn in the Japanese fonts do not ask.
    ASSERT_TRUE(hasFontsFor("de"));
    ASSERT_EQ(QFontInfo(screenFont(Typeface::Gothic, 12, false)).family(), "IPAPGothic");

    const auto drawable = [](const std::string& language) { return hasFontsFor(QString::fromStdString(language)); };
    const struct {
        const char* language;
        const char* shown;
    } cases[] = {
        {"zh_CN:de", "de"},
        {"zh_TW:ko:fr:en", "fr"},
        {"ko", "en"},
        {"zh_CN:ja:en", ""},
    };
    for (const auto& c : cases) {
        qputenv("LANGUAGE", c.language);
        EXPECT_EQ(Translation::forPlayer(drawable).languages().join(u':').toStdString(), c.shown) << c.language;
        // The command line, which a terminal draws, keeps the first.
        EXPECT_EQ(Translation::forPlayer().languages().value(0).toStdString(),
                  QString::fromLatin1(c.language).section(u':', 0, 0).toStdString());
    }
    qunsetenv("LANGUAGE");
}

} // namespace
