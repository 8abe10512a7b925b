// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "Touch.h"

using namespace darken;

namespace darken {

// Sends one-finger touches to widgets through a single touch device, made on first use and kept
// for later calls.
QPointingDevice* testTouchScreen()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

void tap(QWidget* control)
{
    const QPoint centre = control->rect().center();
    // The point is in the control's own coordinates, hence the control as third argument. Each
    // sequence is sent when its temporary dies at the end of the statement, so the press arrives
    // before the release.
    QTest::touchEvent(control->window(), testTouchScreen()).press(0, centre, control);
    QTest::touchEvent(control->window(), testTouchScreen()).release(0, centre, control);
}

} // namespace darken
