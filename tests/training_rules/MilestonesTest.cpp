#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "training_rules/Milestones.h"

namespace {

struct Row {
    int count;
    const char* message; // "\r" where the line breaks
    const char* portrait;
    const char* sword;
};

// The story as written, line breaks as carriage returns.
const Row kStory[] = {
    {10, "やあ！！", nullptr, nullptr},
    {20, "えいやぁ！！", nullptr, nullptr},
    {30, "ダルケンはソードマスター・ラーラの言葉を思い出した。\r「心を無にせよ！」", nullptr, nullptr},
    {40, "とお！！", nullptr, nullptr},
    {50, "ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」", nullptr, nullptr},
    {60, "えいやあ！！カァァァ！", nullptr, nullptr},
    {70, "ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」", nullptr, nullptr},
    {80, "ダルケンはソードマスター・ラーラの言葉を思い出した。\r「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」", nullptr, nullptr},
    {90, "ダルケン「弓矢狼！！！俺はおまえを倒す！」", nullptr, nullptr},
    {100, "ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」", nullptr, nullptr},
    {110, "負けられぬっ････", "cg/char1.bmp", nullptr},
    {120, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken1.bmp"},
    {130, "とお！！", nullptr, nullptr},
    {140, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken2.bmp"},
    {150, "とお！！", nullptr, nullptr},
    {160, "はぁはぁ････", "cg/char2.bmp", nullptr},
    {170, "弓矢狼ならもっと強い！！", nullptr, nullptr},
    {180, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken3.bmp"},
    {185, "", nullptr, nullptr},
    {190, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken4.bmp"},
    {200, "えいやあとお！！", nullptr, nullptr},
    {210, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken5.bmp"},
    {220, "ダルケンは鬼になった。", "cg/char3.bmp", nullptr},
    {230, "ダルケンはソードマスター・ラーラの言葉を思い出した。\r「剣に己を見よ」", nullptr, nullptr},
    {240, "なんのこれしき", nullptr, nullptr},
    {250, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken6.bmp"},
    {260, "まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ", nullptr, nullptr},
    {270, "名刀「風林火山」がパワーアップした！", nullptr, "cg/ken7.bmp"},
    {280, "ダルケンはソードマスター・ラーラの言葉を思い出した。\r「宇宙と一体となるのだ」", nullptr, nullptr},
    {290, "カアアアツッ", nullptr, nullptr},
    {300, "ダルケンは鬼神になった。", "cg/char4.bmp", nullptr},
    {310, "剣よ唸れ！！", nullptr, nullptr},
    {320, "てやああああああ！！！", nullptr, nullptr},
};

std::string withLabelBreaks(std::string text)
{
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text;
}

TEST(Milestones, everyRowGivesItsTextAndPicture)
{
    ASSERT_EQ(kMilestones.size(), std::size(kStory));
    for (const Row& row : kStory) {
        for (int stage : {0, 100}) {
            const MilestoneEffect e = milestoneFor(row.count, stage);
            SCOPED_TRACE("count " + std::to_string(row.count) + ", stage " + std::to_string(stage));
            EXPECT_TRUE(e.matched);
            EXPECT_EQ(e.message, withLabelBreaks(row.message));
            EXPECT_EQ(e.portraitFile, row.portrait ? row.portrait : "");
            EXPECT_EQ(e.swordFile, row.sword ? row.sword : "");
            EXPECT_EQ(e.completesStage, row.count == 320);
        }
    }
}

TEST(Milestones, countsOutsideTheTableChangeNothing)
{
    for (int count : {0, 1, 9, 11, 184, 186, 315, 319, 321, 330, -10, 2147483647}) {
        EXPECT_EQ(milestoneFor(count, 0), MilestoneEffect{}) << count;
        EXPECT_EQ(milestoneFor(count, 100), MilestoneEffect{}) << count;
    }
}

TEST(Milestones, count320CompletesTheStage)
{
    const struct {
        int stage;
        int newStage;
        bool offerAgain;
    } cases[] = {
        {0, 100, true},
        {100, 0, false},
        {7, 100, true}, // an edited save: anything but 100 is the first stage
        {-100, 100, true},
    };
    for (const auto& c : cases) {
        const MilestoneEffect e = milestoneFor(320, c.stage);
        EXPECT_TRUE(e.completesStage) << c.stage;
        EXPECT_EQ(e.newStage, c.newStage) << c.stage;
        EXPECT_EQ(e.offerAgain, c.offerAgain) << c.stage;
        EXPECT_EQ(e.message, "てやああああああ！！！") << c.stage;
    }
}

} // namespace
