// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "state/Progress.h"

namespace darken {

// The contents of dat/my.dat and dat/name.dat. Reading and writing the
// files themselves is in DataFile.h.

// Reads the 521 fields of my.dat into `state` in line order. A field that
// is not a number throws notANumberError(). The fields before it then hold
// their new values; that field and all later ones keep theirs.
void parseProgress(std::string_view bytes, Progress& state);

// Reads the 226 lines of name.dat; entries past the end become empty.
void parseNameList(std::string_view bytes, NameList& names);

// name.dat as a fresh game folder holds it: every line ends CR LF.
std::string formatNameList(const NameList& names);

// my.dat as the game writes it: every line ends CR LF, texts unchanged,
// integers in plain decimal, byteTable entries unsigned.
std::string formatProgress(const Progress& state);

} // namespace darken
