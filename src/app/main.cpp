// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <QApplication>
#include <iostream>

#include "GameFacts.h"
#include "app/CommandLine.h"
#include "app/PlatformChoice.h"
#include "app/StartUp.h"
#include "desktop/Fonts.h"
#include "language/Translation.h"
#include "session/SessionEnvironment.h"

using namespace darken;

int main(int argc, char* argv[])
{
    // Chosen first, since the command line answers before Qt starts.
    const Translation translation = Translation::forPlayer();
    const Translate translate = [&translation](const char* context, const char* source) {
        return translation.utf8Text(context, source);
    };
    if (const auto status = handleCommandLine({argv, argv + argc}, kGameVersion, std::cout, std::cerr, translate))
        return *status;
    if (const auto status = prepareEnvironment(argc, argv, std::cerr, translate))
        return *status;
    // Read before Qt starts: its X11 platform takes the startup id out of
    // the environment.
    const LaunchSettings launch = launchSettings();
    const LaunchTokens tokens{launch.waylandToken ? launch.waylandToken : "",
                              launch.x11StartupId ? launch.x11StartupId : ""};
    QApplication app(argc, argv);
    // The windows take only languages whose fonts are installed. The
    // command line keeps its choice, since the terminal draws its text.
    const Translation screens = Translation::forPlayer(
        [](const std::string& language) { return hasFontsFor(QString::fromStdString(language)); });
    screens.install();
    useFontsFor(screens.language());
    std::vector<std::string> left;
    for (const QString& arg : QCoreApplication::arguments())
        left.push_back(arg.toStdString());
    if (const auto status = refuseLeftovers(left, std::cerr, translate))
        return *status;
    return runGame(app, tokens);
}
