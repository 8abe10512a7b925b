#include <QApplication>
#include <iostream>

#include "GameFacts.h"
#include "app/CommandLine.h"
#include "app/Game.h"
#include "app/PlatformChoice.h"

int main(int argc, char* argv[])
{
    if (const auto status = HandleCommandLine({argv, argv + argc}, kGameVersion, std::cout, std::cerr))
        return *status;
    if (const auto status = PrepareEnvironment(argc, argv, std::cerr))
        return *status;
    QApplication app(argc, argv);
    std::vector<std::string> left;
    for (const QString& arg : QCoreApplication::arguments())
        left.push_back(arg.toStdString());
    if (const auto status = RefuseLeftovers(left, std::cerr))
        return *status;
    return RunGame(app);
}
