// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "state/Progress.h"

namespace darken {

// The contents of dat/my.dat and dat/name.dat. Reading and writing the
// files themselves is in DataFile.h.

class TextReader;

// Reads the 521 fields of my.dat from `in` into `state`, in line order,
// and stops after the last one's line end. Returns the index of the first
// field that is not a number (0 is line 1), or nullopt when all are
// numbers where they must be. The fields before that one then hold their
// new values; it and all later ones keep theirs.
std::optional<int> readProgress(TextReader& in, Progress& state);
// Passes over the fields from index `first` to the last, as readProgress
// reads them, keeping nothing: `in` then stands where a load that went on
// past a bad number would have stopped.
void passProgressFields(TextReader& in, int first);
// Reads the 226 lines of name.dat and stops there; entries past the end
// become empty.
void readNameList(TextReader& in, NameList& names);

// The same from bytes in memory. A field that is not a number throws
// notANumberError().
void parseProgress(std::string_view bytes, Progress& state);
void parseNameList(std::string_view bytes, NameList& names);

// name.dat as a fresh game folder holds it: every line ends CR LF.
std::string formatNameList(const NameList& names);

// my.dat as the game writes it: every line ends CR LF, texts unchanged,
// integers in plain decimal, byteTable entries unsigned.
std::string formatProgress(const Progress& state);

} // namespace darken
