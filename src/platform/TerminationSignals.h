// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QSocketNotifier;

namespace darken {

// The signals by which the system or a user asks the process to end:
// SIGTERM (a logout, a shutdown, `kill`), SIGHUP (the terminal or the
// session went away) and SIGINT (Ctrl+C). Each one arrives as `received`
// from whichever event loop runs at the time, a modal box's included. The
// handler itself only writes the signal's number to a pipe, the one thing
// a handler may safely do in a program like this.
//
// A signal the process was started with ignored (by nohup, or as a
// background job of a script) stays ignored: whoever started it asked for
// that. One instance at a time; it puts the previous handling back when
// destroyed, unless it was told to end the process.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // From now on a signal ends the process at once with `status`, also
    // after this instance is gone, for as long as the process lives: for
    // the teardown after the last save, which has nothing left to lose and
    // no event loop to hear `received`.
    void endProcessWith(int status);

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int readEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace darken
