// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/SaveFormat.h"

#include <tuple>

#include "state/FileError.h"
#include "state/TextReader.h"

namespace darken {

namespace {

// my.dat's fields by index: the first text, four numbers, three texts,
// then the byte table.
constexpr int kHeaderFields = 8;
// 8 + 513 = 521; the count follows the size of byteTable.
constexpr int kProgressFields = kHeaderFields + static_cast<int>(std::tuple_size_v<decltype(Progress::byteTable)>);

// The indexes here, in textField and in storeInteger must match the order in which formatProgress
// writes its lines, or a saved file would load into the wrong fields.
bool isTextField(int field)
{
    return field == 0 || (field >= 5 && field <= 7);
}

std::string& textField(Progress& state, int field)
{
    switch (field) {
    case 0: return state.firstText;
    case 5: return state.extraText1;
    case 6: return state.extraText2;
    // Only 7 gets here, since readField asks isTextField first.
    default: return state.extraText3;
    }
}

void storeInteger(Progress& state, int field, std::int32_t value)
{
    switch (field) {
    case 1: state.maxDistance = value; break;
    case 2: state.stage = value; break;
    case 3: state.cutCount = value; break;
    case 4: state.presetValue = value; break;
    // Field 8 is entry 0 and field 520 is entry 512. Only the low eight bits are kept, so 300
    // becomes 44 and -1 becomes 255.
    default: state.byteTable[field - kHeaderFields] = static_cast<std::uint8_t>(value & 0xFF);
    }
}

// Reads one field into `state`, or passes over it when `state` is null,
// then the rest of its line. False for a number field that holds no
// number; the field then keeps its old value.
bool readField(TextReader& in, int field, Progress* state)
{
    if (isTextField(field)) {
        if (state)
            textField(*state, field) = in.readText();
        else
            in.skipText();
        in.skipLine();
        return true;
    }
    const auto value = in.readInteger();
    // The line is passed before the value is checked, so that after a bad number the reader
    // already stands at the next field, where passProgressFields goes on.
    in.skipLine();
    if (!value)
        return false;
    if (state)
        storeInteger(*state, field, *value);
    return true;
}

void appendLine(std::string& out, std::string_view line)
{
    out.append(line);
    out.append("\r\n");
}

} // namespace

std::optional<int> readProgress(TextReader& in, Progress& state)
{
    for (int field = 0; field < kProgressFields; ++field) {
        if (!readField(in, field, &state))
            return field;
    }
    return std::nullopt;
}

void passProgressFields(TextReader& in, int first)
{
    // Bad numbers are ignored here: with no state to fill, only the reader's position counts. A
    // `first` of 521, after a bad last field, reads nothing.
    for (int field = first; field < kProgressFields; ++field)
        readField(in, field, nullptr);
}

void readNameList(TextReader& in, NameList& names)
{
    for (auto& name : names) {
        name = in.readText();
        in.skipLine();
    }
}

void parseProgress(std::string_view bytes, Progress& state)
{
    TextReader in(bytes);
    // Fields before the bad one have already been stored in `state` when this throws.
    if (readProgress(in, state))
        throw notANumberError();
}

void parseNameList(std::string_view bytes, NameList& names)
{
    TextReader in(bytes);
    readNameList(in, names);
}

std::string formatNameList(const NameList& names)
{
    std::string out;
    for (const auto& name : names)
        appendLine(out, name);
    return out;
}

std::string formatProgress(const Progress& state)
{
    std::string out;
    // Room for the longest numbers: 13 bytes hold a sign, ten digits and CR LF, as for
    // -2147483648, and 5 hold three digits and CR LF, as for 255.
    out.reserve(state.firstText.size() + state.extraText1.size() + state.extraText2.size()
                + state.extraText3.size() + 4 * 13 + state.byteTable.size() * 5);
    appendLine(out, state.firstText);
    appendLine(out, std::to_string(state.maxDistance));
    appendLine(out, std::to_string(state.stage));
    appendLine(out, std::to_string(state.cutCount));
    appendLine(out, std::to_string(state.presetValue));
    appendLine(out, state.extraText1);
    appendLine(out, state.extraText2);
    appendLine(out, state.extraText3);
    for (std::uint8_t entry : state.byteTable)
        appendLine(out, std::to_string(static_cast<unsigned>(entry)));
    return out;
}

} // namespace darken
