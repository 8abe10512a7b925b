// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A small Windows program that proves the Windows end-to-end harness
// before the game is tried in it:
//   wine_probe.exe TITLE COUNT_FILE
// It shows a window named TITLE, 400 x 200. A pointer that goes from the
// left third into the right third, with no button held, is a stroke: it
// plays a 100 ms tone through SDL and writes "stroke N" to standard
// output. Closing the window writes the count of strokes to COUNT_FILE
// and ends with status 0. A sound device that does not open is status 1.
// It logs "wine-probe: the window is shown" in its logging category.
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QWidget>

// Qt gives the entry point; SDL needs none of its own.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

Q_LOGGING_CATEGORY(probeLog, "wine-probe", QtWarningMsg)

class ProbeWindow : public QWidget {
public:
    ProbeWindow(SDL_AudioDeviceID device, QString countFile)
        : device_(device), countFile_(std::move(countFile))
    {
        setMouseTracking(true);
        setFixedSize(400, 200);
        // 100 ms of 440 Hz at a quarter of full scale, loud enough for
        // the recorder and short enough that strokes stay apart.
        for (int i = 0; i < 4410; ++i) {
            const auto s = static_cast<Sint16>(8000 * std::sin(2 * M_PI * 440 * i / 44100.0));
            tone_.push_back(s);
            tone_.push_back(s);
        }
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const double x = event->position().x();
        if (x < width() / 3.0) {
            armed_ = true;
        } else if (x > 2 * width() / 3.0 && armed_) {
            armed_ = false;
            ++strokes_;
            SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(Sint16)));
            std::printf("stroke %d\n", strokes_);
            std::fflush(stdout);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        QFile file(countFile_);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(QByteArray::number(strokes_) + "\n");
        event->accept();
    }

private:
    SDL_AudioDeviceID device_;
    QString countFile_;
    std::vector<Sint16> tone_;
    bool armed_ = false;
    int strokes_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fputs("usage: wine_probe.exe TITLE COUNT_FILE\n", stderr);
        return 2;
    }
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "wine_probe: SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 512;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        std::fprintf(stderr, "wine_probe: no sound device: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("audio driver %s\n", SDL_GetCurrentAudioDriver());
    std::printf("languages %s\n", qPrintable(QLocale::system().uiLanguages().join(' ')));
    std::fflush(stdout);
    SDL_PauseAudioDevice(device, 0);

    ProbeWindow window(device, args[2]);
    window.setWindowTitle(args[1]);
    window.show();
    // Off unless QT_LOGGING_RULES turns it on, as the game's categories are.
    qCInfo(probeLog) << "the window is shown";
    const int status = app.exec();
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return status;
}
