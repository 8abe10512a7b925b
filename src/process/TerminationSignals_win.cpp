// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/TerminationSignals.h"

namespace darken {

// Windows has no such signals for a GUI program. It has no console, so no
// Ctrl+C or Ctrl+Break reaches it, even when started from one. A logout or
// a shutdown comes as WM_QUERYENDSESSION, which Qt turns into the session
// manager's commitDataRequest (SessionEndWatch). `taskkill` without /F
// sends WM_CLOSE, which closes the window as the player does. TerminateProcess
// (taskkill /F) ends the process with no notice at all. So nothing is ever
// received here.

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}

TerminationSignals::~TerminationSignals() = default;

void TerminationSignals::endProcessWith(int) {}

} // namespace darken
