// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QWidget;

namespace darken {

// What a screen reader learns of the game's own controls, beyond what Qt
// tells it of labels and buttons: a picture is a picture (ImageControl), a
// window has the role it is given, and the controls that show nothing a
// player reads are left out of its view.

// The role of `window` in a screen reader's view, such as
// QAccessible::Window, which it calls a frame. Call it first in the
// window's constructor: Qt keeps the first view it makes of a widget.
void setAccessibleRole(QWidget* window, QAccessible::Role role);

// Leaves `widget` out of the view of its window, once that window has a
// role of setAccessibleRole: for controls that draw nothing of their own,
// or only the scenery.
void markAsDecoration(QWidget* widget);

// Puts the game's views before Qt's, once; the functions above and every
// ImageControl call it, before Qt makes a view of their widget.
void installAccessibleViews();

} // namespace darken
