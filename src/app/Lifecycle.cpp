#include "app/Lifecycle.h"

#include <QApplication>
#include <SDL.h>
#include <memory>

#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/WaveMix.h"
#include "title/Unit1.h"
#include "training/Unit2.h"

void PrepareEnvironment()
{
    // SDL would turn SIGINT/SIGTERM into events that a Qt program never
    // reads, leaving the process unkillable by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

int RunGame(QApplication& app)
{
    SetApplicationTitle(QStringLiteral("侍ダルケン"));
    InstallFontSubstitutes();

    std::unique_ptr<TForm1> title;
    try {
        title = std::make_unique<TForm1>();
    } catch (const EWaveMixError& e) {
        ShowUnhandledError("EWaveMixError", e);
        return 1;
    }
    Form1 = title.get();

    auto training = std::make_unique<TForm2>();
    Form2 = training.get();

    title->show();
    const int status = app.exec();

    // The title screen goes last: its FormDestroy releases the last sound
    // while the mixer still exists.
    training.reset();
    Form2 = nullptr;
    title.reset();
    Form1 = nullptr;
    return status;
}
