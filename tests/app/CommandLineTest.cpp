#include <gtest/gtest.h>
#include <sstream>

#include "app/CommandLine.h"

namespace {

TEST(CommandLine, ownOptionsAnswerAndEverythingElseIsLeftToQtOrRefused)
{
    const struct {
        std::vector<std::string> args;
        std::optional<int> status;
        const char* out; // start of what goes to standard output
        const char* err; // start of what goes to standard error
    } cases[] = {
        {{"samurai-darken"}, std::nullopt, "", ""},
        {{"samurai-darken", "--help"}, 0, "使い方: samurai-darken", ""},
        {{"samurai-darken", "-h"}, 0, "使い方: samurai-darken", ""},
        {{"samurai-darken", "--version"}, 0, "samurai-darken 9.8.7\n", ""},
        {{"samurai-darken", "-platform", "offscreen", "--version"}, 0, "samurai-darken 9.8.7\n", ""},
        {{"samurai-darken", "--fullscreen"}, 2, "", "samurai-darken: 知らないオプションです: --fullscreen\n"},
        {{"samurai-darken", "-platform", "offscreen"}, std::nullopt, "", ""}, // Qt's
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(HandleOwnOptions(c.args, "9.8.7", out, err), c.status) << c.args.back();
        EXPECT_EQ(out.str().rfind(c.out, 0), 0u) << out.str();
        EXPECT_EQ(err.str().rfind(c.err, 0), 0u) << err.str();
        if (c.status == 2)
            EXPECT_NE(err.str().find("使い方:"), std::string::npos) << "the usage follows";
    }
}

TEST(CommandLine, argumentsQtDidNotTakeAreRefused)
{
    std::ostringstream err;
    EXPECT_EQ(RefuseLeftovers({"samurai-darken"}, err), std::nullopt);
    EXPECT_EQ(RefuseLeftovers({"samurai-darken", "-bogus"}, err), 2);
    EXPECT_EQ(err.str().rfind("samurai-darken: 知らないオプションです: -bogus\n", 0), 0u);
}

} // namespace
