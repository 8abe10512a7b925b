// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// A game's guard in a process of its own, for the tests of the guard
// between processes: guard_holder RUNTIME_FOLDER SAVE_PATH. It says
// "taken" or "not taken" on its output, then "asked <token>" for each
// request to come forward, until it is killed.
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "process/SaveGuard.h"

using namespace darken;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Qt's arguments, because Windows hands main() its own in the ANSI code
    // page, which may lack the save path's letters.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    SaveGuard guard;
    const auto place = SaveGuardPlace::forSave(arguments[1].toLocal8Bit().constData(), arguments[2].toStdString());
    const bool taken = guard.take(place) == SaveGuard::Outcome::Taken;
    std::printf("%s\n", taken ? "taken" : "not taken");
    std::fflush(stdout);
    if (!taken)
        return 1;
    QObject::connect(&guard, &SaveGuard::comeForwardAsked, [](const std::string& token) {
        std::printf("asked %s\n", token.c_str());
        std::fflush(stdout);
    });
    return app.exec();
}
