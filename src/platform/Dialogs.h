// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <exception>

class QWidget;

namespace darken {

// The application title: the caption of every message box that has none of
// its own, and the program's name in the task bar.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// A message with one OK button, captioned with the application title.
void showMessage(const QString& text);

// The default error box: error icon, one OK button, the application title
// as caption; the message gets a "." when it does not end in one.
void showErrorBox(const QString& message);

// The report of an error nothing caught: names the error and its message.
void showUnhandledError(const char* errorClass, const std::exception& error);

// The confirmation box: title "確認", question icon, buttons "はい(&Y)" and
// "いいえ(&N)" (in the player's language, as every caption here), Yes the
// default and No the cancel; true only for Yes.
bool confirmYesNo(const QString& text);

// A question where "はい" is the step that cannot be undone: the same box
// captioned with the application title, with No the default as well as the
// cancel, so that a stray Enter or the close box answers No.
bool askYesNo(const QString& text);

// Where nobody can see a box (Qt's offscreen and minimal platforms), the
// functions above show none, since nobody could answer it: each returns at
// once as its cancel would (OK, No), and an error box's text goes to
// standard error as one line instead, so that a start-up error ends the
// game as its box would. While an instance of this class lives, the
// program answers its boxes itself (a test pressing their buttons), and
// they are shown there too.
class ProgramAnswersBoxes {
public:
    ProgramAnswersBoxes();
    ~ProgramAnswersBoxes();
    ProgramAnswersBoxes(const ProgramAnswersBoxes&) = delete;
    ProgramAnswersBoxes& operator=(const ProgramAnswersBoxes&) = delete;
};

} // namespace darken
