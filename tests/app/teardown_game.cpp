// The game as its executable runs it, from the folder this program is
// copied into, with its title screen closed (farewell answered) at once:
//   teardown_game WHEN SIGNAL
// WHEN: "closed" raises SIGNAL when the title screen hides, its close
// complete; "none" raises nothing. The game's ending ends the process with
// the game's status; were the game taken down instead, it would end with
// 4 once the title screen is destroyed, and with 3 once runGame returns.
// It first writes a line to standard output, which stays in stdio's buffer
// until the ending flushes it.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "ModalAnswer.h"
#include "app/Game.h"

namespace {

int signalNumber = 0;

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
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    std::printf("before the close\n");
    ModalAnswerer farewell;
    farewell.then(ModalAnswerer::press(QStringLiteral("OK")));
    RaiseOnHide raiseOnHide;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != QStringLiteral("titleScreen"))
                continue;
            if (when == "closed")
                window->installEventFilter(&raiseOnHide);
            QObject::connect(window, &QObject::destroyed, [] { _exit(4); });
            window->close();
        }
    });
    runGame(app);
    return 3;
}
