// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace darken {

// The application title. It is the caption of every message box that has
// none of its own, and the program's name in the task bar.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// A message with one OK button, captioned with the application title.
void showMessage(const QString& text);

// The default error box: error icon, one OK button, the application title
// as caption. A "." is added only when the message's last character comes
// after "." in code order (errorBoxText): "...ません." but "I/O ｴﾗｰ (5)",
// and a message that ends in "." keeps its one.
void showErrorBox(const QString& message);

// Reports a start-up error that ends the game, as "class: message", in an
// error box. The line also goes to standard error.
void showUnhandledError(const char* errorClass, const std::exception& error);

// The confirmation box: title "確認", question icon, buttons "はい(&Y)" and
// "いいえ(&N)". Every caption here is in the player's language. Yes is the
// default and No the cancel. Returns true only for Yes.
bool confirmYesNo(const QString& text);

// A question where "はい" cannot be undone. It is the same box, captioned
// with the application title, but No is the default as well as the cancel,
// so that a stray Enter or the close box answers No.
bool askYesNo(const QString& text);

// On Qt's offscreen and minimal platforms nobody can see or answer a box,
// so the functions above show none. Each returns at once as its cancel
// would (OK, No). An error box's text goes to standard error as one line
// instead, so that a start-up error still ends the game as its box would.
// While an instance of this class lives, the program answers its boxes
// itself (a test presses their buttons), so they are shown there too.
class ProgramAnswersBoxes {
public:
    ProgramAnswersBoxes();
    ~ProgramAnswersBoxes();
    ProgramAnswersBoxes(const ProgramAnswersBoxes&) = delete;
    ProgramAnswersBoxes& operator=(const ProgramAnswersBoxes&) = delete;
};

} // namespace darken
