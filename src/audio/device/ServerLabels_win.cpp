// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/device/ServerLabels.h"

namespace darken {

// Windows' volume mixer names a WASAPI stream's session after the
// executable's own name and icon, which the game has: nothing to add.
void labelStreamForServer(const StreamLabels&) {}

} // namespace darken
