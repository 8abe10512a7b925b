// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QAccessible>
#include <QStringList>

class QLabel;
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
// setAccessibleRole, or is a message box. For controls that draw nothing,
// or only scenery. Nor does a screen reader hear of it showing or hiding.
void markAsDecoration(QWidget* widget);

// Leaves `label` out of its window's view while it reads the same as
// `original`, so that a screen reader does not read one text twice.
void markAsEchoOf(QLabel* label, const QLabel* original);

// The description a screen reader finds on `window` when it asks, such as
// a count. No change event is sent: the game says what changed itself
// (announce), and a second word of it would be read twice.
void setQuietDescription(QWidget* window, const QString& description);

// Has a screen reader say `lines` now, in one go, on behalf of `window`,
// wherever the focus is. Screen readers drop changes of names and
// descriptions away from the focus, so a change that the player sees is
// said this way. Line breaks are read as spaces.
void announce(QWidget* window, const QStringList& lines);

// Puts the game's views before Qt's, once. The functions above and every
// ImageControl call it, before Qt makes a view of their widget.
void installAccessibleViews();

} // namespace darken
