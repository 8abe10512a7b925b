#include <QApplication>

#include "app/Lifecycle.h"

int main(int argc, char* argv[])
{
    PrepareEnvironment();
    QApplication app(argc, argv);
    return RunGame(app);
}
