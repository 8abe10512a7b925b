#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

// usage.txt beside this test: the usage as the player reads it, kept apart
// from the game's own text.
const std::string kUsage = [] {
    std::ifstream in(DARKEN_USAGE_FILE);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}();

std::string refusal(const std::string& line)
{
    return "samurai-darken: " + line + "\n\n" + kUsage;
}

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
        std::ostringstream out, err;
        EXPECT_EQ(handleCommandLine(c.args, "9.8.7", out, err), c.status) << c.args.back();
        EXPECT_EQ(out.str(), c.out) << c.args.back();
        EXPECT_EQ(err.str(), c.err) << c.args.back();
    }
}

TEST(CommandLine, aPlatformIsChosenOnlyByTheOptionItself)
{
    const struct {
        Args args;
        bool chooses;
    } cases[] = {
        {{"samurai-darken", "-platform", "offscreen"}, true},
        {{"samurai-darken", "--platform", "offscreen"}, true},
        {{"samurai-darken"}, false},
        {{"samurai-darken", "-qwindowtitle", "-platform"}, false}, // a title
        {{"samurai-darken", "-platform"}, false},                  // no value: Qt ignores it
    };
    for (const auto& c : cases)
        EXPECT_EQ(choosesPlatform(c.args), c.chooses) << c.args.back();
}

TEST(CommandLine, optionsThePlatformDidNotTakeAreRefused)
{
    std::ostringstream err;
    EXPECT_EQ(refuseLeftovers({"samurai-darken"}, err), std::nullopt);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(refuseLeftovers({"samurai-darken", "-display", ":0"}, err), 2);
    EXPECT_EQ(err.str(), refusal("この画面では使えないオプションです: -display"));
}

} // namespace
