// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/WindowName.h"

namespace darken {

// Windows keeps a window's title in UTF-16, which every tool reads alike.
void keepWindowNamesReadable() {}

} // namespace darken
