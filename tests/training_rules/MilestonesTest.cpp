// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "training_rules/Milestones.h"
#include "training_rules/StagePictures.h"

using namespace darken;

namespace {

// Checks the milestone table, and the lookup milestoneFor makes in it, against expectations kept
// apart from the table: a tab-separated story file read at run time, and counts and names written
// out in the tests. One test goes through the story file row by row. The others check the shape of
// the table, counts that must give nothing, the end of a stage, and the picture names reached
// after a run of cuts. The tests share no state, so each can run alone.
struct StoryRow {
    int count;
    std::string message;
    std::string portrait;
    std::string sword;
};

// story.tsv beside this test: the one copy of the exact texts that does
// not come from the game's own table.
std::vector<StoryRow> storyAsWritten()
{
    // A file that cannot be opened gives no lines and so an empty list; the size check in the test
    // that reads it then fails.
    std::ifstream in(DARKEN_STORY_FILE);
    std::vector<StoryRow> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream columns(line);
        for (std::string field; std::getline(columns, field, '\t');)
            fields.push_back(field);
        // getline gives no field after a final tab, so a row whose last columns are empty comes
        // out short. Padding to four keeps the indexes below valid: "120", a tab and a text become
        // the count, the text and two empty file names.
        fields.resize(4);
        // A row has to fit on one line, so the file writes a line break as a backslash and an n.
        // Each pass turns one such pair into a real line break, until none is left.
        for (std::size_t at; (at = fields[1].find("\\n")) != std::string::npos;)
            fields[1].replace(at, 2, "\n");
        rows.push_back({std::stoi(fields[0]), fields[1], fields[2], fields[3]});
    }
    return rows;
}

TEST(Milestones, everyRowGivesItsTextAndPicture)
{
    const std::vector<StoryRow> story = storyAsWritten();
    // An assertion that ends the test: with a row too few, the loop below would pass without
    // having looked at the whole table.
    ASSERT_EQ(story.size(), kMilestones.size());
    for (const StoryRow& row : story) {
        // The count alone picks the text and pictures, so both stage values must give the same
        // ones.
        for (int stage : {0, 100}) {
            const MilestoneEffect e = milestoneFor(row.count, stage);
            SCOPED_TRACE("count " + std::to_string(row.count) + ", stage " + std::to_string(stage));
            EXPECT_TRUE(e.matched);
            EXPECT_EQ(e.message, row.message);
            EXPECT_EQ(e.portraitFile, row.portrait);
            EXPECT_EQ(e.swordFile, row.sword);
            EXPECT_EQ(e.completesStage, row.count == 320);
        }
    }
}

// Whatever the texts, the table must keep its shape.
TEST(Milestones, theTableRisesToTheEndOfTheStageAndNamesPicturesTheGameHas)
{
    // Strictly rising, so two rows with the same count fail as well as rows out of order.
    for (std::size_t i = 1; i < kMilestones.size(); ++i)
        EXPECT_LT(kMilestones[i - 1].count, kMilestones[i].count) << "row " << i;
    EXPECT_EQ(kMilestones.back().count, kStageCuts);
    EXPECT_EQ(kStageCuts, 320);
    for (const Milestone& row : kMilestones)
        for (std::string_view file : {row.portraitFile, row.swordFile}) {
            const std::string path = std::string(DARKEN_BUILT_GAME_DIR) + "/" + std::string(file);
            // An empty name means the row leaves that picture as it is, so there is no file to
            // look for.
            EXPECT_TRUE(file.empty() || std::filesystem::is_regular_file(path)) << path;
        }
}

TEST(Milestones, countsOutsideTheTableChangeNothing)
{
    // Counts right beside the end, such as 319 and 321, show that a row answers to its exact count
    // and not to the nearest one or to anything past it.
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

// A screen reader names the hero's pictures for what they show: from a fresh
// stage, through every cut up to the count, each picture row renames its
// picture, and only its own.
TEST(Milestones, theHerosPicturesAreNamedForWhatTheyShow)
{
    // 109 and 110 stand on either side of a change: the portrait's name must turn at exactly 110,
    // while the sword keeps its name until a later count.
    const struct {
        int count;
        const char* portrait;
        const char* sword;
    } cases[] = {
        {0, "ダルケン", "名刀・風林火山"},
        {109, "ダルケン", "名刀・風林火山"},
        {110, "歯を食いしばるダルケン", "名刀・風林火山"},
        {120, "歯を食いしばるダルケン", "研ぎ澄まされた風林火山"},
        {140, "歯を食いしばるダルケン", "風をまとう風林火山"},
        {160, "息を切らすダルケン", "風をまとう風林火山"},
        {180, "息を切らすダルケン", "林の葉をまとう風林火山"},
        {190, "息を切らすダルケン", "炎を帯びた風林火山"},
        {210, "息を切らすダルケン", "山の金色に輝く風林火山"},
        {220, "鬼となったダルケン", "山の金色に輝く風林火山"},
        {250, "鬼となったダルケン", "風・林・火・山を宿す風林火山"},
        {270, "鬼となったダルケン", "雷鳴をまとう風林火山"},
        {300, "鬼神となったダルケン", "雷鳴をまとう風林火山"},
        {320, "鬼神となったダルケン", "雷鳴をまとう風林火山"},
    };
    // The search result is used without a check for the end, so this relies on kStagePictures
    // having a row for the image, which StagePicturesTest checks.
    auto freshName = [](StageImage image) {
        return std::string(std::find_if(kStagePictures.begin(), kStagePictures.end(),
                                        [image](const StagePicture& p) { return p.image == image; })
                               ->name);
    };
    for (const auto& c : cases) {
        std::string portrait = freshName(StageImage::Portrait);
        std::string sword = freshName(StageImage::Sword);
        // A row tells only what changes at its own count, so the names have to be built up from
        // the first cut. At 210 the portrait still has the name it had at 160.
        for (int count = 1; count <= c.count; ++count) {
            const MilestoneEffect e = milestoneFor(count, 0);
            // A file and its name come together or not at all; a new picture without a name would
            // still be read out under the old one.
            EXPECT_EQ(e.portraitName.empty(), e.portraitFile.empty()) << count;
            EXPECT_EQ(e.swordName.empty(), e.swordFile.empty()) << count;
            if (!e.portraitFile.empty())
                portrait = e.portraitName;
            if (!e.swordFile.empty())
                sword = e.swordName;
        }
        EXPECT_EQ(portrait, c.portrait) << c.count;
        EXPECT_EQ(sword, c.sword) << c.count;
    }
}

} // namespace
