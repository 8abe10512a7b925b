// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"

using namespace darken;

namespace {

using Args = std::vector<std::string>;

// usage.txt beside this test: the usage as the player reads it, kept apart
// from the game's own text.
const std::string kUsage = [] {
    // The path is a macro that the build has to define. A file that does not open leaves kUsage
    // empty instead of stopping the program here.
    std::ifstream in(DARKEN_USAGE_FILE);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}();

// The whole expected error output of a refusal: the program's name, the reason, a blank line and
// the usage. It is compared in full, so a missing newline fails as well.
std::string refusal(const std::string& line)
{
    return "samurai-darken: " + line + "\n\n" + kUsage;
}

// Each row is run through handleCommandLine. A status of nullopt means that the game goes on to
// start, 0 that the option was answered on `out`, and 2 that the words were refused on `err`.
TEST(CommandLine, ownOptionsAnswerQtsAreLeftToItAndEverythingElseIsAUsageError)
{
    const std::string usage = kUsage;
    EXPECT_EQ(usageText(), kUsage);
    const struct {
        Args args;
        std::optional<int> status;
        std::string out, err;
    } cases[] = {
        {{"samurai-darken"}, std::nullopt, "", ""},
        {{"samurai-darken", "--help"}, 0, usage, ""},
        {{"samurai-darken", "-h"}, 0, usage, ""},
        {{"samurai-darken", "--version"}, 0, "samurai-darken 9.8.7\n", ""},
        {{"samurai-darken", "-platform", "offscreen", "--version"}, 0, "samurai-darken 9.8.7\n", ""},
        // Qt's options, in the forms Qt takes, with their values.
        {{"samurai-darken", "-platform", "xcb", "--style", "fusion", "-stylesheet=a.qss", "-reverse",
          "-display", ":1", "-qwindowtitle", "--help"},
         std::nullopt, "", ""},
        // The first word that decides wins, read from the left.
        {{"samurai-darken", "--help", "--bogus"}, 0, usage, ""},
        {{"samurai-darken", "--bogus", "--help"}, 2, "", refusal("知らないオプションです: --bogus")},
        {{"samurai-darken", "-v"}, 2, "", refusal("知らないオプションです: -v")},
        {{"samurai-darken", "-reverse=1"}, 2, "", refusal("知らないオプションです: -reverse=1")},
        {{"samurai-darken", "-platform=xcb"}, 2, "", refusal("知らないオプションです: -platform=xcb")},
        {{"samurai-darken", "extra"}, 2, "", refusal("余分な引数です: extra")},
        {{"samurai-darken", "-"}, 2, "", refusal("余分な引数です: -")},
        {{"samurai-darken", ""}, 2, "", refusal("余分な引数です: ")},
        {{"samurai-darken", "-platform", "xcb", "extra"}, 2, "", refusal("余分な引数です: extra")},
        {{"samurai-darken", "-platform"}, 2, "", refusal("オプションの値がありません: -platform")},
    };
    for (const auto& c : cases) {
        // New streams for each row, so that text from one row cannot reach the comparison of the
        // next.
        std::ostringstream out, err;
        // The version is passed in, so the expected "samurai-darken 9.8.7" does not depend on the
        // build. Every row holds at least the program's name, which back() needs.
        EXPECT_EQ(handleCommandLine(c.args, "9.8.7", out, err), c.status) << c.args.back();
        EXPECT_EQ(out.str(), c.out) << c.args.back();
        EXPECT_EQ(err.str(), c.err) << c.args.back();
    }
}

// An option given with an empty value yields "", while nullopt means that it has no value at all.
// In "-qwindowtitle -platform" the second word is used up as the title, so platform stays nullopt.
TEST(CommandLine, qtsOptionsGiveTheValueQtTakes)
{
    const struct {
        Args args;
        const char* name;
        std::optional<std::string> value;
    } cases[] = {
        {{"samurai-darken", "-platform", "offscreen"}, "platform", "offscreen"},
        {{"samurai-darken", "--platform", "offscreen"}, "platform", "offscreen"},
        {{"samurai-darken", "-platform", "xcb", "-platform", "wayland"}, "platform", "wayland"}, // the last
        {{"samurai-darken", "-platform", ""}, "platform", ""},
        {{"samurai-darken", "-display", ":1", "-platform", "xcb"}, "display", ":1"},
        {{"samurai-darken"}, "platform", std::nullopt},
        {{"samurai-darken", "-qwindowtitle", "-platform"}, "platform", std::nullopt}, // a title
        {{"samurai-darken", "-platform"}, "platform", std::nullopt}, // no value: Qt ignores it
        {{"samurai-darken", "-reverse", "-display"}, "display", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qtOptionValue(c.args, c.name), c.value) << c.args.back();
}

TEST(CommandLine, optionsThePlatformDidNotTakeAreRefused)
{
    // Both calls write to this one stream. The check between them shows that the first wrote
    // nothing, so the last comparison sees the second call's text alone.
    std::ostringstream err;
    EXPECT_EQ(refuseLeftovers({"samurai-darken"}, err), std::nullopt);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(refuseLeftovers({"samurai-darken", "-display", ":0"}, err), 2);
    // The message names the option but not its value ":0".
    EXPECT_EQ(err.str(), refusal("この画面では使えないオプションです: -display"));
}

TEST(CommandLine, aPlatformQtDoesNotHaveIsRefusedWithThoseItHas)
{
    std::ostringstream err;
    // The first argument appears in the message as it stands, so a caller can show where the name
    // came from.
    EXPECT_EQ(refuseUnknownPlatform("QT_QPA_PLATFORM=bogus", {"offscreen", "xcb"}, err), 2);
    EXPECT_EQ(err.str(), refusal("Qt にないプラットフォームです: QT_QPA_PLATFORM=bogus (offscreen, xcb)"));
}

} // namespace
