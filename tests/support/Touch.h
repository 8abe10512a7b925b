// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A finger on Qt's touch screen for tests.

#include <QTest>
#include <QWidget>

namespace darken {

// The one touch screen of the test run.
QPointingDevice* testTouchScreen();

// A finger put down on the middle of the control and lifted again.
void tap(QWidget* control);

} // namespace darken
