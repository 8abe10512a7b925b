// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "desktop/WindowActivation.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "desktop/DesktopCalls.h"

namespace darken {

namespace {

// How long the desktop has to give the window the focus before it asks
// for attention instead.
constexpr int kFocusTimeMs = 500;

// Qt's Wayland platform takes the activation token from the environment
// when it asks the compositor to activate a window, and removes it there.
void activateOnWayland(QWidget& window, const std::string& token)
{
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    window.activateWindow();
    // A compositor without activation leaves the token unused. It goes, so
    // that no later request passes it off as its own.
    qunsetenv("XDG_ACTIVATION_TOKEN");
}

} // namespace

void activateWindowWithToken(QWidget& window, const std::string& token)
{
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("windows")) {
        takeForeground(window);
        window.activateWindow();
    } else if (token.empty())
        window.activateWindow();
    else if (platform.startsWith(QLatin1String("wayland")))
        activateOnWayland(window, token);
    else if (platform == QLatin1String("xcb"))
        activateOnX11(window, token);
    else
        window.activateWindow();
    QTimer::singleShot(kFocusTimeMs, &window, [guarded = QPointer<QWidget>(&window)] {
        if (guarded && guarded->isVisible() && !guarded->isActiveWindow())
            QApplication::alert(guarded);
    });
}

} // namespace darken
