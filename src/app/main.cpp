#include <QApplication>

#include "app/Game.h"
#include "app/PlatformChoice.h"

int main(int argc, char* argv[])
{
    PrepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    return RunGame(app);
}
