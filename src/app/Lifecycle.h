#pragma once

class QApplication;

// Start-up and shutdown of the game around the event loop: the application
// title, the title screen, then the hidden training screen. Returns the
// process exit status.
int RunGame(QApplication& app);

// Settings that must be in place before the QApplication exists.
void PrepareEnvironment();
