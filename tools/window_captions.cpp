// Prints the captions of the game's two windows, one NAME=value a line, for
// the scripts that look for those windows (WriteCaptions.cmake puts them
// into the build's captions.sh). The screens are made as the game makes
// them, so the captions are read from them, never written a second time.
#include <QApplication>
#include <cstdio>

#include "platform_base/GameFolder.h"
#include "sound/EffectPlayer.h"
#include "state/Progress.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

namespace {

// Nothing is shown, so nothing is played.
class Silence : public EffectPlayer {
public:
    void play(Effect) noexcept override {}
    void expect(Effect) noexcept override {}
};

void print(const char* name, const QWidget& window)
{
    std::printf("%s=%s\n", name, window.windowTitle().toUtf8().constData());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Progress progress;
    Silence silence;
    TitleScreen title(progress);
    // Nothing is read from the game folder before a screen is shown.
    TrainingScreen training(progress, silence,
                            GameFolder(QCoreApplication::applicationDirPath().toStdString()));
    print("DARKEN_TITLE_CAPTION", title);
    print("DARKEN_TRAINING_CAPTION", training);
    return 0;
}
