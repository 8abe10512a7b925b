// Prints the captions of the game's two windows, one NAME=value a line, for
// the scripts that look for those windows (WriteCaptions.cmake puts them
// into the build's captions.sh). The screens are made as the game makes
// them, so the captions are read from them, never written a second time.
#include <QApplication>
#include <cstdio>

#include "platform/WaveMixer.h"
#include "platform_base/GameFolder.h"
#include "sound/SoundEffects.h"
#include "state/Progress.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

namespace {

void print(const char* name, const QWidget& window)
{
    std::printf("%s=%s\n", name, window.windowTitle().toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Progress progress;
    TitleScreen title(progress);
    // Nothing is read from the folder before a screen is shown, and the
    // mixer, never activated, opens no sound device.
    const GameFolder folder(QCoreApplication::applicationDirPath().toStdString());
    WaveMixer mixer;
    SoundEffects sound(mixer, folder);
    TrainingScreen training(progress, sound, folder);
    print("DARKEN_TITLE_CAPTION", title);
    print("DARKEN_TRAINING_CAPTION", training);
    return 0;
}
