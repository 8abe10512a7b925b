// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Reading dat/my.dat and dat/name.dat: what a file on disk turns into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "SaveBytes.h"
#include "SavesAt.h"
#include "TestFolder.h"
#include "state/SaveFile.h"
#include "state/SaveFormat.h"
#include "state/TextReader.h"

using namespace darken;

namespace {

const std::string kNotANumber = "入力値が数値ではありません";
const std::string kNotFound = "ﾌｧｲﾙが見つかりません";

std::string lines(std::initializer_list<std::string> lines)
{
    // Every line gets its CR LF, the last one too. Cases about a missing line end or other line
    // ends add their bytes by hand.
    std::string out;
    for (const auto& line : lines)
        out += line + "\r\n";
    return out;
}

// The first five lines: a text and four numbers.
std::string headLines()
{
    return lines({"first", "1", "2", "3", "4"});
}

// The eight lines before byteTable: the first five, then three texts.
std::string headerLines()
{
    return headLines() + lines({"e1", "e2", "e3"});
}

// The record before the load: distinct from every value a file gives, so a
// field that should keep its value cannot pass by being reset.
Progress recordBefore()
{
    Progress s;
    // The defaults go first because they empty firstText, which is filled on the next line. From
    // them the record keeps stage 0 and presetValue 999.
    setStartupDefaults(s);
    s.firstText = "old first";
    s.maxDistance = 11;
    s.cutCount = 33;
    s.extraText1 = s.extraText2 = s.extraText3 = "old";
    s.byteTable.fill(7);
    return s;
}

NameList oldNames()
{
    // No file in these tests holds this text, so a list that was cleared or partly read cannot
    // pass for one left alone.
    NameList names;
    names.fill("old name");
    return names;
}

NameList namesUpTo(int count)
{
    // Entries from count on stay empty, which is what a name.dat with fewer lines must give. The
    // count must not exceed the size of the table.
    NameList names;
    for (int i = 0; i < count; ++i)
        names[i] = "name" + std::to_string(i);
    return names;
}

// The file bytes that load as namesUpTo(count). The two must build the same texts.
std::string nameDat(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += "name" + std::to_string(i) + "\r\n";
    return out;
}

// The fields of headLines() stored over `s`.
void loadedHead(Progress& s)
{
    s.firstText = "first";
    s.maxDistance = 1;
    s.stage = 2;
    s.cutCount = 3;
    s.presetValue = 4;
}

// The fields of headerLines() stored over `s`.
void loadedHeader(Progress& s)
{
    loadedHead(s);
    s.extraText1 = "e1";
    s.extraText2 = "e2";
    s.extraText3 = "e3";
}

// One row of the table below: the files to write, then what the load must leave behind. In a row
// with an error, expect sets just the fields read before it, because those are stored even though
// the load fails.
struct LoadCase {
    const char* name;
    std::optional<std::string> myDat;     // nullopt: no such file
    std::optional<std::string> nameDat;
    std::string error;                    // "" for a clean load
    // Turns recordBefore() into the expected record.
    std::function<void(Progress&)> expect;
    // The expected name list; oldNames() when name.dat is not read.
    NameList names;
};

// What a file that has run out gives: empty texts and zeros. Here presetValue is 0, not the 999 of
// the start-up defaults.
const Progress kEmpty{};

TEST(SaveFileLoad, filesBecomeTheRecordOrStopAtTheFirstError)
{
    // my.dat is read first and name.dat only after it succeeds, so an error in my.dat leaves the
    // old names, while a missing name.dat comes after the record is already filled. In the Ctrl-Z
    // rows the literals are split after \x1A, since a hex escape would swallow a following 4 or c
    // as another digit.
    const LoadCase cases[] = {
        {"empty file loads as all empty and 0, presetValue too", "", nameDat(226), "",
         [](Progress& s) { s = kEmpty; }, namesUpTo(226)},
        {"a fresh save gives the start-up values", freshSave(),
         nameDat(226), "", [](Progress& s) { s = kEmpty; s.presetValue = 999; }, namesUpTo(226)},
        {"letters on line 2 keep everything after firstText", lines({"line one", "abc", "5", "6"}),
         nameDat(226), kNotANumber, [](Progress& s) { s.firstText = "line one"; }, oldNames()},
        {"a number followed by a word directly is not a number", lines({"t", "1", "2", "57word", "9"}),
         nameDat(226), kNotANumber, [](Progress& s) { s.firstText = "t"; s.maxDistance = 1; s.stage = 2; },
         oldNames()},
        {"a blank line where a number is due shifts every later field",
         lines({"t", "5", "", "1", "2", "3", "x", "y", "z", "8"}), nameDat(226), "",
         [](Progress& s) {
             s = kEmpty;
             s.firstText = "t";
             s.maxDistance = 5;
             s.stage = 1;
             s.cutCount = 2;
             s.presetValue = 3;
             s.extraText1 = "x";
             s.extraText2 = "y";
             s.extraText3 = "z";
             s.byteTable[0] = 8;
         },
         namesUpTo(226)},
        {"byteTable keeps the low 8 bits", headerLines() + lines({"256", "-1", "300", "$1FF", "255"}), nameDat(226),
         "",
         [](Progress& s) {
             // 256 is 0x100 and leaves 0, -1 leaves 255, 300 - 256 leaves 44, and $1FF is 511 and
             // leaves 255. The entries after the fifth are 0 because the file has ended.
             s = kEmpty;
             loadedHeader(s);
             s.byteTable[0] = 0;
             s.byteTable[1] = 255;
             s.byteTable[2] = 44;
             s.byteTable[3] = 255;
             s.byteTable[4] = 255;
         },
         namesUpTo(226)},
        {"a bad byteTable entry keeps it and all after it", headerLines() + lines({"1", "2", "x", "4"}), nameDat(226),
         kNotANumber,
         [](Progress& s) {
             // There is no reset to kEmpty here: the load stops at "x", so entries from index 2 on
             // keep the 7 from recordBefore().
             loadedHeader(s);
             s.byteTable[0] = 1;
             s.byteTable[1] = 2;
         },
         oldNames()},
        {"lines ending in LF alone are all firstText", "a\n5\n6\nb\n", nameDat(226), "",
         [](Progress& s) { s = kEmpty; s.firstText = "a\n5\n6\nb\n"; }, namesUpTo(226)},
        {"CR alone ends a line, one LF after it belongs to it, a lone LF is text",
         headLines() + "x\r\r\ny\nq\r\n", nameDat(226), "",
         [](Progress& s) {
             // The first CR ends "x". The byte after it is another CR, not an LF, so CR LF then
             // makes an empty second text, and the LF between y and q stays inside the third.
             s = kEmpty;
             loadedHead(s);
             s.extraText1 = "x";
             s.extraText2 = "";
             s.extraText3 = "y\nq";
         },
         namesUpTo(226)},
        {"texts keep blanks and tabs", lines({" \t lead and trail \t "}), nameDat(226), "",
         [](Progress& s) { s = kEmpty; s.firstText = " \t lead and trail \t "; }, namesUpTo(226)},
        {"Ctrl-Z ends the file, inside a field too", lines({"t", "12"}) + "3\x1A" "4\r\n5\r\n", nameDat(226), "",
         [](Progress& s) { s = kEmpty; s.firstText = "t"; s.maxDistance = 12; s.stage = 3; }, namesUpTo(226)},
        {"Ctrl-Z ends name.dat too", lines({"t"}), "a\r\nb\x1A" "c\r\nd\r\n", "",
         [](Progress& s) { s = kEmpty; s.firstText = "t"; },
         [] { NameList n; n[0] = "a"; n[1] = "b"; return n; }()},
        {"a short file ends in empty texts and zeros", headLines() + "x", nameDat(226), "",
         [](Progress& s) {
             // The end of the data closes the last text just as a line end would, so "x" is kept.
             s = kEmpty;
             loadedHead(s);
             s.extraText1 = "x";
         },
         namesUpTo(226)},
        {"missing my.dat changes nothing and leaves name.dat unread", std::nullopt, nameDat(226), kNotFound,
         [](Progress&) {}, oldNames()},
        {"missing name.dat after a full my.dat",
         saveWith({{1, "first"}, {2, "1"}, {3, "2"}, {4, "3"}, {5, "4"}, {6, "e1"}, {7, "e2"}, {8, "e3"}}),
         std::nullopt, kNotFound,
         [](Progress& s) { s = kEmpty; loadedHeader(s); }, oldNames()},
        {"a short name.dat empties the entries past its end", "", nameDat(3), "", [](Progress& s) { s = kEmpty; },
         namesUpTo(3)},
        {"lines past the 226th name are never read", "", nameDat(226) + "extra\r\n", "", [](Progress& s) { s = kEmpty; },
         namesUpTo(226)},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder dir;
        // A file without a value is not written, and the folder is new for each case, so the load
        // finds nothing there.
        if (c.myDat)
            writeBytes(dir / "my.dat", *c.myDat);
        if (c.nameDat)
            writeBytes(dir / "name.dat", *c.nameDat);
        Progress state = recordBefore();
        NameList names = oldNames();

        EXPECT_EQ(errorOf([&] { loadProgress(savesAt(dir / "my.dat", dir / "name.dat"), state, names); }), c.error);

        // Expected values start from the same old record, so a field the row does not mention must
        // come out unchanged.
        Progress expected = recordBefore();
        c.expect(expected);
        EXPECT_EQ(state, expected) << "got " << describe(state) << "\nwant " << describe(expected);
        EXPECT_EQ(names, c.names);
        // The "<missing>" fallback also checks that loading does not create an absent my.dat.
        EXPECT_EQ(readBytes(dir / "my.dat"), c.myDat.value_or("<missing>")) << "a load never writes";
    }
}

struct NumberCase {
    std::string line;
    std::optional<std::int32_t> value; // nullopt: not a number
};

// The number rules, each on line 2 (maxDistance) of an otherwise short file.
TEST(SaveFileLoad, integerFieldsAcceptDecimalAndHexWithinThirtyTwoBits)
{
    // Thirty zeros and two more characters make exactly the 32 bytes that count, so the rows can
    // put a digit or letter just inside or just past the limit.
    const std::string zeros(30, '0');
    // Hex is taken as a 32-bit pattern, so $FFFFFFFF is -1, while a decimal past either end of the
    // signed range is refused instead of wrapping. Leading zeros do not count as size: $000000001
    // has nine digits and is 1. A sign goes with decimal only.
    const NumberCase cases[] = {
        {" 57 word", 57},
        {"\t-12\t", -12},
        {"+5", 5},
        {"-0000123", -123},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"$FFFFFFFF", -1},
        {"$7fffffff", 2147483647},
        {"$aBc", 0xABC},
        {"$000000001", 1},
        {"$100000000", std::nullopt},
        {"$", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"--5", std::nullopt},
        {"-$10", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"\x82\x50", std::nullopt}, // a full-width digit is not a digit
        // Only the first 32 bytes of a token count.
        {zeros + "57", 57},                         // exactly 32 bytes
        {zeros + "57word", 57},                     // the word starts at byte 33
        {zeros + "5word", std::nullopt},            // ... or within the 32
        {"-" + zeros + "09", 0},                    // the 9 is byte 33
        {"$" + zeros + "0F", 0},
        {zeros + "01" + std::string(5000, 'x'), 1}, // a long tail is passed over
        {"1234567890123456789012345678901234567890", std::nullopt}, // too large in its first 32
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line 2: \"" + c.line.substr(0, 50) + "\"");
        TestFolder dir;
        writeBytes(dir / "my.dat", lines({"t", c.line, "9"}));
        // An empty name.dat is enough for a clean load; without the file every good number would
        // end in the not-found error.
        writeBytes(dir / "name.dat", "");
        Progress state = recordBefore();
        NameList names = oldNames();
        const std::string error =
            errorOf([&] { loadProgress(savesAt(dir / "my.dat", dir / "name.dat"), state, names); });
        if (c.value) {
            EXPECT_EQ(error, "");
            EXPECT_EQ(state.maxDistance, *c.value);
            EXPECT_EQ(state.stage, 9) << "the rest of line 2 is skipped";
        } else {
            EXPECT_EQ(error, kNotANumber);
            EXPECT_EQ(state.maxDistance, recordBefore().maxDistance);
            EXPECT_EQ(state.stage, recordBefore().stage);
        }
    }
}

TEST(SaveFileLoad, numbersAreFoundAcrossBlankLines)
{
    Progress state = recordBefore();
    // Three blank lines come before 42: an empty one, one of blanks and a tab, and one ended by CR
    // alone. The word after 42 is dropped with its line, so -7 is next, and cutCount turns from 33
    // to 0 because the data ends.
    parseProgress("t\r\n\r\n  \t\r\n\r42 tail\r\n-7\r\n", state);
    EXPECT_EQ(state.maxDistance, 42);
    EXPECT_EQ(state.stage, -7);
    EXPECT_EQ(state.cutCount, 0);
}

// Each byte is looked at a bounded number of times; a reader that rescans
// or copies the rest of the data per line would not finish this.
TEST(SaveFileLoad, largeFilesAreReadInOnePass)
{
    // Three long stretches follow one another: a text of four million bytes, a million blank lines
    // to skip in search of one number, and a number with a tail of four million digits.
    std::string bytes = std::string(4'000'000, 'x') + "\r\n";
    for (int i = 0; i < 1'000'000; ++i)
        bytes += " \r\n";
    // The 30 zeros and "42" fill the 32 bytes that count, so the nines after them are passed over
    // and do not overflow the value. The 7 then shows that reading went on at the next line.
    bytes += std::string(30, '0') + "42" + std::string(4'000'000, '9') + "\r\n7\r\n";
    Progress state = recordBefore();
    parseProgress(bytes, state);
    EXPECT_EQ(state.firstText.size(), 4'000'000u);
    EXPECT_EQ(state.maxDistance, 42);
    EXPECT_EQ(state.stage, 7);
}


// The bytes of `data`, handed out at most `piece` at a time, counting how
// many it has handed out.
struct PieceSource {
    std::string data;
    std::size_t piece;
    std::size_t given = 0;

    TextReader::Source source()
    {
        return [this](char* buffer, std::size_t size) {
            const std::size_t n = std::min({size, piece, data.size() - given});
            std::memcpy(buffer, data.data() + given, n);
            given += n;
            return n;
        };
    }
};

// A reader that read on to the end of its data would ask for the tail.
TEST(SaveFileLoad, readingStopsAfterTheLastField)
{
    const std::string tail = std::string(1 << 20, 'x') + "\r\n";
    const std::string myDat = saveWith({{4, "42"}, {521, "7"}});
    for (const std::size_t piece : {std::size_t{1}, std::size_t{5}, TextReader::kBufferBytes}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        PieceSource progressBytes{myDat + tail, piece};
        TextReader progressIn(progressBytes.source());
        Progress state;
        EXPECT_EQ(readProgress(progressIn, state), std::nullopt);
        EXPECT_EQ(state.cutCount, 42);
        EXPECT_EQ(state.byteTable[512], 7);
        EXPECT_EQ(progressIn.consumed(), myDat.size());
        EXPECT_LT(progressBytes.given, myDat.size() + piece);

        PieceSource nameBytes{nameDat(226) + tail, piece};
        TextReader namesIn(nameBytes.source());
        NameList names;
        readNameList(namesIn, names);
        EXPECT_EQ(names, namesUpTo(226));
        EXPECT_LT(nameBytes.given, nameDat(226).size() + piece);
    }
}

// Fields that straddle the buffer's end, in any cut of the bytes, read as
// they do from memory, and a text longer than the buffer is held whole.
TEST(SaveFileLoad, piecesReadAsTheWholeBytes)
{
    const std::string longText(3 * TextReader::kBufferBytes + 5, 't');
    const std::string bytes = longText + "\r\n  \t\r\n\r\n-17  x\r\r\n" + std::string(40, '0') + "5\r\n$1F\r"
                              + "\n+8 tail\r\n\ny\nz\r" + std::string(TextReader::kBufferBytes - 3, ' ')
                              + "\r\n\r\n300\r\n4\x1A" "5\r\n";
    Progress whole;
    parseProgress(bytes, whole);
    ASSERT_EQ(whole.firstText, longText);
    ASSERT_EQ(whole.maxDistance, -17);
    ASSERT_EQ(whole.cutCount, 31);
    ASSERT_EQ(whole.presetValue, 8);
    ASSERT_EQ(whole.extraText1, "\ny\nz");
    ASSERT_EQ(whole.extraText2, std::string(TextReader::kBufferBytes - 3, ' '));
    ASSERT_EQ(whole.byteTable[0], 44);
    ASSERT_EQ(whole.byteTable[1], 4);

    for (const std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7},
                                    TextReader::kBufferBytes - 1, TextReader::kBufferBytes}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        PieceSource source{bytes, piece};
        TextReader in(source.source());
        Progress inPieces;
        EXPECT_EQ(readProgress(in, inPieces), std::nullopt);
        EXPECT_EQ(inPieces, whole);
    }
}

// How many bytes this process has read from files so far.
std::uint64_t bytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return 0;
}

// The tail of a file is not read at all: a save that was cut short and
// then padded (a sparse file costs no disk) loads at once.
TEST(SaveFileLoad, aHugeTailAfterTheFieldsIsNeverRead)
{
    constexpr std::uint64_t kTail = 256ull << 20;
    TestFolder dir;
    const std::string longText(200'000, 'L');
    const std::string myDat = saveWith({{1, longText}, {4, "42"}});
    writeBytes(dir / "my.dat", myDat);
    writeBytes(dir / "name.dat", nameDat(226));
    std::filesystem::resize_file(dir / "my.dat", myDat.size() + kTail);
    std::filesystem::resize_file(dir / "name.dat", nameDat(226).size() + kTail);

    Progress state;
    NameList names;
    const std::uint64_t before = bytesReadSoFar();
    ASSERT_NE(before, 0u) << "this system tells no count of bytes read";
    loadProgress(savesAt(dir / "my.dat", dir / "name.dat"), state, names);
    EXPECT_LT(bytesReadSoFar() - before, myDat.size() + nameDat(226).size() + 2 * TextReader::kBufferBytes);
    EXPECT_EQ(state.firstText, longText);
    EXPECT_EQ(state.cutCount, 42);
    EXPECT_EQ(names, namesUpTo(226));
}

} // namespace
