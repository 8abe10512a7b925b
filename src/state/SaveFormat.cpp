// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "state/SaveFormat.h"

#include "state/FileError.h"
#include "state/TextReader.h"

namespace darken {

namespace {

// Skips the rest of the line before failing, as every field does. On
// failure the caller's assignment never happens, so the field keeps its
// old value.
std::int32_t readIntegerField(TextReader& in)
{
    const auto value = in.readInteger();
    in.skipLine();
    if (!value)
        throw notANumberError();
    return *value;
}

void readTextField(TextReader& in, std::string& field)
{
    // readText stops in front of the CR. Without skipLine the next text field would start on that
    // CR and read empty.
    field = in.readText();
    in.skipLine();
}

// A line holding a CR would be read back as two; texts that came from readText never contain one.
void appendLine(std::string& out, std::string_view line)
{
    out.append(line);
    out.append("\r\n");
}

} // namespace

void parseProgress(std::string_view bytes, Progress& state)
{
    TextReader in(bytes);
    // The order must match formatProgress, since a line carries no name for its field.
    readTextField(in, state.firstText);
    state.maxDistance = readIntegerField(in);
    state.stage = readIntegerField(in);
    state.cutCount = readIntegerField(in);
    state.presetValue = readIntegerField(in);
    readTextField(in, state.extraText1);
    readTextField(in, state.extraText2);
    readTextField(in, state.extraText3);
    // Keeps the low 8 bits, so 256 is stored as 0 and -1 as 255. Entries past the end of the data
    // become 0.
    for (auto& entry : state.byteTable)
        entry = static_cast<std::uint8_t>(readIntegerField(in) & 0xFF);
}

void parseNameList(std::string_view bytes, NameList& names)
{
    TextReader in(bytes);
    // Text fields take any bytes, so odd contents cannot stop this load the way a bad integer
    // stops parseProgress.
    for (auto& name : names)
        readTextField(in, name);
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
    // An int32 takes at most 11 characters, as in -2147483648, so 13 with its CR LF; a table entry
    // takes at most 3 digits, so 5.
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
