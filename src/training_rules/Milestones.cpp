// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "training_rules/Milestones.h"

#include <algorithm>

#include "base/Translatable.h"

namespace darken {

namespace {

// Texts that several rows share.
constexpr std::string_view kPowerUp = QT_TRANSLATE_NOOP("Milestones", "名刀「風林火山」がパワーアップした！");
// Rows 40, 130 and 150 share this line, so a change here alters all three. kPowerUp serves seven
// rows in the same way, from 120 to 270.
constexpr std::string_view kShoutToo = QT_TRANSLATE_NOOP("Milestones", "とお！！");

} // namespace

// Each count may stand only once, because the lookup stops at the first match and a later
// duplicate would never show. The last row must keep the count kStageCuts: milestoneFor completes
// a stage only after it has found a row. If a row is removed without lowering the array size, a
// zero-filled row is left at the end, and that row would match a cut count of 0.
const std::array<Milestone, 33> kMilestones = {{
    {10, QT_TRANSLATE_NOOP("Milestones", "やあ！！"), "", ""},
    {20, QT_TRANSLATE_NOOP("Milestones", "えいやぁ！！"), "", ""},
    {30, QT_TRANSLATE_NOOP("Milestones", "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「心を無にせよ！」"), "", ""},
    {40, kShoutToo, "", ""},
    {50, QT_TRANSLATE_NOOP("Milestones", "ダルケン「まだまだだ！！････こんなことでは、奴を倒せぬぞ！」"), "", ""},
    {60, QT_TRANSLATE_NOOP("Milestones", "えいやあ！！カァァァ！"), "", ""},
    {70, QT_TRANSLATE_NOOP("Milestones", "ダルケン「許さぬ！許さぬ！！星恵姉様と、父の仇････許さぬぞ！弓矢狼！！」"), "", ""},
    {80, QT_TRANSLATE_NOOP("Milestones", "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「復讐心と憎しみ、怒り、全ては曇りである。惑いを払え！」"), "", ""},
    {90, QT_TRANSLATE_NOOP("Milestones", "ダルケン「弓矢狼！！！俺はおまえを倒す！」"), "", ""},
    {100, QT_TRANSLATE_NOOP("Milestones", "ダルケン「ソードマスター・ラーラから譲り受けた名刀・風林火山よ！俺のいしずえとなれ！」"), "", ""},
    {110, QT_TRANSLATE_NOOP("Milestones", "負けられぬっ････"), "cg/char1.bmp", "", QT_TRANSLATE_NOOP("PictureNames", "歯を食いしばるダルケン")},
    {120, kPowerUp, "", "cg/ken1.bmp", QT_TRANSLATE_NOOP("PictureNames", "研ぎ澄まされた風林火山")},
    {130, kShoutToo, "", ""},
    {140, kPowerUp, "", "cg/ken2.bmp", QT_TRANSLATE_NOOP("PictureNames", "風をまとう風林火山")},
    {150, kShoutToo, "", ""},
    {160, QT_TRANSLATE_NOOP("Milestones", "はぁはぁ････"), "cg/char2.bmp", "", QT_TRANSLATE_NOOP("PictureNames", "息を切らすダルケン")},
    {170, QT_TRANSLATE_NOOP("Milestones", "弓矢狼ならもっと強い！！"), "", ""},
    {180, kPowerUp, "", "cg/ken3.bmp", QT_TRANSLATE_NOOP("PictureNames", "林の葉をまとう風林火山")},
    {185, "", "", ""},
    {190, kPowerUp, "", "cg/ken4.bmp", QT_TRANSLATE_NOOP("PictureNames", "炎を帯びた風林火山")},
    {200, QT_TRANSLATE_NOOP("Milestones", "えいやあとお！！"), "", ""},
    {210, kPowerUp, "", "cg/ken5.bmp", QT_TRANSLATE_NOOP("PictureNames", "山の金色に輝く風林火山")},
    {220, QT_TRANSLATE_NOOP("Milestones", "ダルケンは鬼になった。"), "cg/char3.bmp", "", QT_TRANSLATE_NOOP("PictureNames", "鬼となったダルケン")},
    {230, QT_TRANSLATE_NOOP("Milestones", "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「剣に己を見よ」"), "", ""},
    {240, QT_TRANSLATE_NOOP("Milestones", "なんのこれしき"), "", ""},
    {250, kPowerUp, "", "cg/ken6.bmp", QT_TRANSLATE_NOOP("PictureNames", "風・林・火・山を宿す風林火山")},
    {260, QT_TRANSLATE_NOOP("Milestones", "まだまだ、弓矢狼の矢を避け、あやつの首を掻っ切るまではっ"), "", ""},
    {270, kPowerUp, "", "cg/ken7.bmp", QT_TRANSLATE_NOOP("PictureNames", "雷鳴をまとう風林火山")},
    {280, QT_TRANSLATE_NOOP("Milestones", "ダルケンはソードマスター・ラーラの言葉を思い出した。\n「宇宙と一体となるのだ」"), "", ""},
    {290, QT_TRANSLATE_NOOP("Milestones", "カアアアツッ"), "", ""},
    {300, QT_TRANSLATE_NOOP("Milestones", "ダルケンは鬼神になった。"), "cg/char4.bmp", "", QT_TRANSLATE_NOOP("PictureNames", "鬼神となったダルケン")},
    {310, QT_TRANSLATE_NOOP("Milestones", "剣よ唸れ！！"), "", ""},
    {320, QT_TRANSLATE_NOOP("Milestones", "てやああああああ！！！"), "", ""},
}};

// Works only from its arguments and changes no progress itself; reachMilestone stores newStage
// when completesStage is set. The stage plays no part in choosing the row, only in the step at
// kStageCuts.
MilestoneEffect milestoneFor(std::int32_t cutCount, std::int32_t stage)
{
    // The match is exact, so a row takes effect at one count only: 110 finds its row, while 111 to
    // 119 find none and do not repeat it. Counts above 320 find none either.
    const auto row = std::find_if(kMilestones.begin(), kMilestones.end(),
                                  [cutCount](const Milestone& m) { return m.count == cutCount; });
    MilestoneEffect effect;
    if (row == kMilestones.end())
        return effect;
    // Set for the row of 185 too, whose texts are all empty, so a match does not promise a message
    // or a picture.
    effect.matched = true;
    effect.message = row->message;
    effect.portraitFile = row->portraitFile;
    effect.swordFile = row->swordFile;
    // A row has a single pictureName for either kind of picture, and the file that is filled in
    // decides where it goes: row 110 names the portrait, row 120 the sword.
    if (!row->portraitFile.empty())
        effect.portraitName = row->pictureName;
    if (!row->swordFile.empty())
        effect.swordName = row->pictureName;
    if (cutCount == kStageCuts) {
        effect.completesStage = true;
        // The stages alternate: completing the first gives the second with offerAgain true, and
        // completing the second gives the first with offerAgain false.
        const bool fromSecond = stage == kSecondStageValue;
        effect.newStage = fromSecond ? kFirstStageValue : kSecondStageValue;
        effect.offerAgain = !fromSecond;
    }
    return effect;
}

} // namespace darken
