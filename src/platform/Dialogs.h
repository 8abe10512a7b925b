#pragma once

#include <QString>
#include <exception>

class QWidget;

// The application title: the caption of every message box that has none of
// its own, and the program's name in the task bar.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

// A message with one OK button, captioned with the application title.
void ShowMessage(const QString& text);

// The default error box: error icon, one OK button, the application title
// as caption; the message gets a "." when it does not end in one.
void ShowErrorBox(const QString& message);
void ShowErrorBox(const std::exception& error);

// The report of an error nothing caught: names the error and its message.
void ShowUnhandledError(const char* errorClass, const std::exception& error);

// The confirmation box: title "確認", question icon, buttons "はい(&Y)" and
// "いいえ(&N)", Yes the default and No the cancel; true only for Yes.
bool ConfirmYesNo(const QString& text);

// A question where "はい" is the step that cannot be undone: the same box
// captioned with the application title, with No the default as well as the
// cancel, so that a stray Enter or the close box answers No.
bool AskYesNo(const QString& text);
