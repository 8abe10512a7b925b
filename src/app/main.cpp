#include <QApplication>

#include "app/Lifecycle.h"

int main(int argc, char* argv[])
{
    PrepareEnvironment(argc, argv);
    QApplication app(argc, argv);
    return RunGame(app);
}
