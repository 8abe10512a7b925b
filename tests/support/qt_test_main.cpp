// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// main() for tests that need widgets: a QApplication on the offscreen
// platform (unless the caller chose one) and SDL's silent audio driver.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

#include "app/PlatformChoice.h"
#include "desktop/Fonts.h"
#include "widgets/Dialogs.h"

using namespace darken;

namespace {

// Sets `name` unless the caller did.
void setByDefault(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

int main(int argc, char** argv)
{
    setByDefault("QT_QPA_PLATFORM", "offscreen");
    // The build lists the tests by running them, where there is no session:
    // Qt's start-up would complain of the missing runtime folder each time.
    QTemporaryDir runtime;
    if (runtime.isValid())
        setByDefault("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    setByDefault("SDL_AUDIODRIVER", "dummy");
    prepareEnvironment(argc, argv, std::cerr);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    setApplicationTitle(QStringLiteral("侍ダルケン"));
    installFontSubstitutes();
    return RUN_ALL_TESTS();
}
