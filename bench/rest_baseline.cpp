// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The game at rest as it was before its stroke ticks could sleep and its
// sound device could close: the baseline of bench_rest. A window, two
// precise 10 ms timers that tick whether or not anything could happen (one
// per stroke, as the game had then), and an SDL audio
// device of 512 frames at 44,100 Hz, 16-bit stereo, open for the whole run
// and fed silence.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <SDL.h>
#include <cstdio>
#include <cstring>

#include "BareDevice.h"

namespace {

void SDLCALL silence(void*, Uint8* stream, int len)
{
    std::memset(stream, 0, static_cast<std::size_t>(len));
}

} // namespace

int main(int argc, char* argv[])
{
    // As in the game: a Qt program never reads SDL's events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    QApplication app(argc, argv);

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "rest_baseline: %s\n", SDL_GetError());
        return 1;
    }
    const SDL_AudioDeviceID device = openBareDevice(silence);
    if (device == 0) {
        std::fprintf(stderr, "rest_baseline: %s\n", SDL_GetError());
        return 1;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("rest_baseline"));
    window.resize(541, 273);
    int ticks = 0;
    for (int i = 0; i < 2; ++i) {
        auto* timer = new QTimer(&window);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer->start();
    }
    window.show();
    const int status = app.exec();

    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return status;
}
