#include "training_rules/Milestones.h"

#include <algorithm>

namespace {

// Texts that several rows share.
constexpr std::string_view kPowerUp = "名刀「風林火山」がパワーアップした！";
constexpr std::string_view kShoutToo = "とお！！";

} // namespace

const std::array<Milestone, 33> kMilestones = {{
    {10, "やあ！！", "", ""},
    {20, "えいやぁ！！", "", ""},
    {30, "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「心を無にせよ！」", "", ""},
    {40, kShoutToo, "", ""},
    {50, "ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」", "", ""},
    {60, "えいやあ！！カァァァ！", "", ""},
    {70, "ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」", "", ""},
    {80, "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」", "", ""},
    {90, "ダルケン「弓矢狼！！！俺はおまえを倒す！」", "", ""},
    {100, "ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」", "", ""},
    {110, "負けられぬっ････", "cg/char1.bmp", ""},
    {120, kPowerUp, "", "cg/ken1.bmp"},
    {130, kShoutToo, "", ""},
    {140, kPowerUp, "", "cg/ken2.bmp"},
    {150, kShoutToo, "", ""},
    {160, "はぁはぁ････", "cg/char2.bmp", ""},
    {170, "弓矢狼ならもっと強い！！", "", ""},
    {180, kPowerUp, "", "cg/ken3.bmp"},
    {185, "", "", ""},
    {190, kPowerUp, "", "cg/ken4.bmp"},
    {200, "えいやあとお！！", "", ""},
    {210, kPowerUp, "", "cg/ken5.bmp"},
    {220, "ダルケンは鬼になった。", "cg/char3.bmp", ""},
    {230, "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「剣に己を見よ」", "", ""},
    {240, "なんのこれしき", "", ""},
    {250, kPowerUp, "", "cg/ken6.bmp"},
    {260, "まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ", "", ""},
    {270, kPowerUp, "", "cg/ken7.bmp"},
    {280, "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「宇宙と一体となるのだ」", "", ""},
    {290, "カアアアツッ", "", ""},
    {300, "ダルケンは鬼神になった。", "cg/char4.bmp", ""},
    {310, "剣よ唸れ！！", "", ""},
    {320, "てやああああああ！！！", "", ""},
}};

MilestoneEffect milestoneFor(std::int32_t cutCount, std::int32_t stage)
{
    const auto row = std::find_if(kMilestones.begin(), kMilestones.end(),
                                  [cutCount](const Milestone& m) { return m.count == cutCount; });
    MilestoneEffect effect;
    if (row == kMilestones.end())
        return effect;
    effect.matched = true;
    effect.message = row->message;
    effect.portraitFile = row->portraitFile;
    effect.swordFile = row->swordFile;
    if (cutCount == kStageCuts) {
        effect.completesStage = true;
        const bool fromSecond = stage == kSecondStageValue;
        effect.newStage = fromSecond ? kFirstStageValue : kSecondStageValue;
        effect.offerAgain = !fromSecond;
    }
    return effect;
}
