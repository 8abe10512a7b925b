// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The game as its executable runs it, from the folder this program is
// copied into. It closes the title screen and answers the farewell:
//   teardown_game WHEN SIGNAL
// WHEN is one of:
//   closed  raise SIGNAL when the title screen hides, its close complete;
//   none    raise nothing;
//   stuck   wait until a thread of the process blocks in a write to a full
//           pipe (the sound device's output, in the test), then raise
//           SIGNAL, or close the title screen when SIGNAL is 0.
// The game's ending ends the process with the game's status. Were the game
// taken down instead, the process would end with 4 once the title screen
// is destroyed, or with 3 once runGame returns. A line written to standard
// output first stays in stdio's buffer until the ending flushes it.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "ModalAnswer.h"
#include "app/StartUp.h"

using namespace darken;

namespace {

int signalNumber = 0;

// Whether a thread of this process sits in a write to a full pipe.
bool aThreadWaitsOnAPipe()
{
    namespace fs = std::filesystem;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream in(task.path() / "wchan");
        std::string where;
        if (std::getline(in, where) && where.find("pipe_write") != std::string::npos)
            return true;
    }
    return false;
}

class RaiseOnHide : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            raise(signalNumber);
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3)
        return 2;
    const std::string when = argv[1];
    signalNumber = std::atoi(argv[2]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    std::printf("before the close\n");
    ModalAnswerer farewell;
    farewell.then(ModalAnswerer::press(QStringLiteral("OK")));
    RaiseOnHide raiseOnHide;
    const auto closeTitle = [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != QStringLiteral("titleScreen"))
                continue;
            if (when == "closed")
                window->installEventFilter(&raiseOnHide);
            QObject::connect(window, &QObject::destroyed, [] { _exit(4); });
            window->close();
        }
    };
    QTimer poll;
    if (when == "stuck") {
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!aThreadWaitsOnAPipe())
                return;
            poll.stop();
            if (signalNumber != 0)
                raise(signalNumber);
            else
                closeTitle();
        });
        poll.start(10);
    } else {
        QTimer::singleShot(0, closeTitle);
    }
    runGame(app);
    return 3;
}
