#pragma once

#include <optional>
#include <ostream>

#include "platform_base/Translatable.h"

// Settings that must be in place before the QApplication exists: the choice
// of Qt's windowing platform. Where there is nothing to show a window on (no
// DISPLAY, no WAYLAND_DISPLAY, and no platform chosen by QT_QPA_PLATFORM or
// -platform), says so in one line on `err` and returns the exit status 1,
// since Qt would abort; otherwise returns nothing. The line is in the
// language `translate` gives.
std::optional<int> prepareEnvironment(int argc, char** argv, std::ostream& err,
                                      const Translate& translate = untranslated);

// Which Qt platform to ask for, or nullptr to leave Qt's own choice: the
// training screen places itself beside the title screen, which Wayland does
// not allow, so X (XWayland included) is preferred wherever it is reachable.
const char* choosePlatform(bool userChose, bool haveX, bool haveWayland);
