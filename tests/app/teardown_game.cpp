// The game as its executable runs it, from the folder this program is
// copied into, with its title screen closed (farewell answered) at once and
// a termination signal raised at one moment of the ending:
//   teardown_game WHEN SIGNAL
// WHEN: "closed" (the title screen hides, its close complete), "torndown"
// (the game's screens are being destroyed) or "returned" (the game has
// returned, the application is still to go). The exit status is the game's.
#include <QApplication>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <string>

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

    ModalAnswerer farewell;
    farewell.then(ModalAnswerer::press(QStringLiteral("OK")));
    RaiseOnHide raiseOnHide;
    QTimer::singleShot(0, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != QStringLiteral("titleScreen"))
                continue;
            if (when == "closed")
                window->installEventFilter(&raiseOnHide);
            if (when == "torndown")
                QObject::connect(window, &QObject::destroyed, [] { raise(signalNumber); });
            window->close();
        }
    });
    const int status = runGame(app);
    if (when == "returned")
        raise(signalNumber);
    return status;
}
