// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Prints the captions of the game's two windows and of its message boxes,
// one NAME=value per line, for the scripts that look for those windows
// (WriteCaptions.cmake puts them into the build's captions.sh): first in
// the game's own language, then in each built-in translation, the names
// ending in the language (DARKEN_TITLE_CAPTION_EN). The screens are made as
// the game makes them, so the captions are read from them, never written a
// second time.
#include <QApplication>
#include <cstdio>

#include "app/Game.h"
#include "files/GameFolder.h"
#include "language/Translation.h"
#include "sound/EffectPlayer.h"
#include "state/Progress.h"
#include "title/TitleScreen.h"
#include "training/TrainingScreen.h"

using namespace darken;

namespace {

// Nothing is shown, so nothing is played.
class Silence : public EffectPlayer {
public:
    void play(Effect) noexcept override {}
    void expect(Effect) noexcept override {}
};

void print(const char* name, const QString& suffix, const QString& caption)
{
    std::printf("%s%s=%s\n", name, suffix.toUtf8().constData(), caption.toUtf8().constData());
}

void printCaptions(const QString& suffix)
{
    Progress progress;
    Silence silence;
    TitleScreen title(progress);
    // Nothing is read from the game folder before a screen is shown.
    TrainingScreen training(progress, silence,
                            GameFolder(QCoreApplication::applicationDirPath().toStdString()));
    print("DARKEN_TITLE_CAPTION", suffix, title.windowTitle());
    print("DARKEN_TRAINING_CAPTION", suffix, training.windowTitle());
    print("DARKEN_BOX_CAPTION", suffix, gameName());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    printCaptions({});
    for (const QString& language : Translation::builtInLanguages()) {
        const Translation translation(QStringList{language});
        translation.install();
        printCaptions(u'_' + language.toUpper());
    }
    return 0;
}
