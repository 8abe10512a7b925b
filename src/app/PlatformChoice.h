#pragma once

// Settings that must be in place before the QApplication exists: the choice
// of Qt's windowing platform.
void PrepareEnvironment(int argc, char** argv);

// Which Qt platform to ask for, or nullptr to leave Qt's own choice: the
// training screen places itself beside the title screen, which Wayland does
// not allow, so X (XWayland included) is preferred wherever it is reachable.
const char* ChoosePlatform(bool userChose, bool haveX, bool haveWayland);
