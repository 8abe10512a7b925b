// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include "audio/device/WaveMixer.h"

namespace darken {

// Labels the stream for the system's sound server where SDL's hints do not
// reach it, before the device opens. A file named for the system defines
// it.
void labelStreamForServer(const StreamLabels& labels);

} // namespace darken
