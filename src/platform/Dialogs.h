#pragma once

#include <QString>
#include <exception>

class QWidget;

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
