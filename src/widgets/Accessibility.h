// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>

class QWidget;

namespace darken {

// What a screen reader learns of the game's own controls, beyond what Qt
// tells it of labels and buttons. A picture is a graphic (ImageControl), a
// window has the role it is given, and controls that show no text or
// picture of their own are left out.

// Gives `window` a role in a screen reader's view, such as
// QAccessible::Window, which a screen reader calls a frame. Call it first
// in the window's constructor: Qt keeps the first view it makes of a widget.
void setAccessibleRole(QWidget* window, QAccessible::Role role);

// Leaves `widget` out of its window's view, once the window has a role from
// setAccessibleRole. For controls that draw nothing, or only scenery.
void markAsDecoration(QWidget* widget);

// Puts the game's views before Qt's, once. The functions above and every
// ImageControl call it, before Qt makes a view of their widget.
void installAccessibleViews();

} // namespace darken
