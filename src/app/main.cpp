#include <QApplication>
#include <iostream>

#include "GameFacts.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/PlatformChoice.h"

int main(int argc, char* argv[])
{
    if (const auto status = handleCommandLine({argv, argv + argc}, kGameVersion, std::cout, std::cerr))
        return *status;
    if (const auto status = prepareEnvironment(argc, argv, std::cerr))
        return *status;
    QApplication app(argc, argv);
    std::vector<std::string> left;
    for (const QString& arg : QCoreApplication::arguments())
        left.push_back(arg.toStdString());
    if (const auto status = refuseLeftovers(left, std::cerr))
        return *status;
    return runGame(app);
}
