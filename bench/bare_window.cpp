// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The least any version of the game has to do before its first window is
// on the screen, as a baseline for its start-up time and private memory:
// one fixed-size window placed at the centre of the screen before it is
// mapped, showing a 541 x 273 picture and a label in IPA P Gothic (through
// the same font substitution the game relies on), two precise 10 ms timers,
// and a running SDL audio device of 512 frames at 44,100 Hz, 16-bit stereo,
// fed silence.
//   bare_window [PICTURE.bmp]   (without one: a plain picture of that size)

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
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
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));

    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    const SDL_AudioDeviceID device = openBareDevice(silence);
    if (device == 0) {
        std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }

    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(QStringLiteral("bare_window"));
    window.setFixedSize(541, 273);

    QImage image;
    if (argc > 1)
        image.load(QString::fromLocal8Bit(argv[1]), "bmp");
    if (image.size() != QSize(541, 273)) {
        image = QImage(541, 273, QImage::Format_RGB32);
        image.fill(Qt::darkGray);
    }
    auto* picture = new QLabel(&window);
    picture->setGeometry(0, 0, 541, 273);
    picture->setPixmap(QPixmap::fromImage(image));
    image = QImage(); // only the pixmap is kept, as a screen would

    auto* label = new QLabel(QStringLiteral("侍・ダルケンの修行！！"), &window);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(15);
    font.setBold(true);
    label->setFont(font);
    label->setGeometry(284, 0, 252, 40);

    int ticks = 0;
    for (int i = 0; i < 2; ++i) {
        auto* timer = new QTimer(&window);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer->start();
    }

    // Placed before it is mapped, as the game places its first window.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                        screen->availableGeometry())
                        .topLeft());
    window.show();
    const int status = app.exec();

    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return status;
}
