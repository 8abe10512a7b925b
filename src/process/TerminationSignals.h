// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace darken {

// The signals by which the system or a user asks the process to end:
// SIGTERM (a logout, a shutdown, `kill`), SIGHUP (the terminal or the
// session went away) and SIGINT (Ctrl+C). Each one arrives as `received`
// from whichever event loop runs at the time, a modal box's included.
//
// The handler does one of two things. Normally it writes the signal's
// number to a non-blocking pipe, which the event loop reads. After
// endProcessWith it calls _exit() instead. write() and _exit() are both
// async-signal-safe, and the handler takes no lock, allocates nothing and
// keeps errno, so it is safe wherever the signal interrupts the program.
//
// A signal that was ignored when the process started (by nohup, or in a
// script's background job) stays ignored: whoever started it asked for
// that. One instance at a time. It puts the previous handling back when
// destroyed, unless it was told to end the process.
//
// On Windows a GUI program gets none of these, and nothing is received.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // From now on a signal ends the process at once with `status`, even
    // after this instance is gone. A later instance sets this aside while
    // it lives. For the teardown after the last save: it has nothing left
    // to lose, and no event loop to hear `received`.
    void endProcessWith(int status);

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace darken
