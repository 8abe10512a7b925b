// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

#include "files/GameFolder.h"

namespace darken {

// The game's icon: the one beside the executable, where the build and
// every install put it, or the icon theme's `themeName` without it.
//
// The file is read as a game file is (a regular file of at most 1 MiB).
// Qt would open a named pipe put in its place when the first window shows,
// and wait there for ever. The theme comes second because looking it up
// walks the icon folders, which costs more at start-up than one file.
QIcon gameIcon(const GameFolder& folder, const char* themeName);

} // namespace darken
