// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace darken {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// The write end of the one instance's pipe, for the handler.
volatile sig_atomic_t writeEnd = -1;
// The status the handler ends the process with after endProcessWith; -1
// before.
volatile sig_atomic_t endStatus = -1;
std::array<struct sigaction, kSignals.size()> previous{};
sig_atomic_t previousEndStatus = -1;
std::array<bool, kSignals.size()> installed{};

void onSignal(int number)
{
    if (endStatus >= 0)
        _exit(endStatus);
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already holds a request to end; losing this one is fine.
    const ssize_t ignored = write(writeEnd, &byte, 1);
    (void)ignored;
    errno = savedErrno;
}

void installHandler()
{
    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // A save under way when a signal comes must not see its write or
    // fsync fail with EINTR.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], nullptr, &previous[i]);
        installed[i] = previous[i].sa_handler != SIG_IGN;
        if (installed[i])
            sigaction(kSignals[i], &action, nullptr);
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (writeEnd != -1)
        throw std::logic_error("TerminationSignals: only one instance at a time");
    int fds[2];
    // Without a pipe (no descriptor left) the signals keep their default
    // handling, which ends the process as it always did.
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    readEnd_ = fds[0];
    writeEnd = fds[1];
    // An earlier instance may have left the handler ending the process.
    previousEndStatus = endStatus;
    endStatus = -1;

    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    installHandler();
}

TerminationSignals::~TerminationSignals()
{
    if (readEnd_ < 0)
        return;
    if (endStatus < 0) {
        for (size_t i = 0; i < kSignals.size(); ++i)
            if (installed[i])
                sigaction(kSignals[i], &previous[i], nullptr);
        endStatus = previousEndStatus;
    }
    const int fd = writeEnd;
    writeEnd = -1;
    close(fd);
    delete notifier_; // before its descriptor goes
    close(readEnd_);
}

void TerminationSignals::endProcessWith(int status)
{
    endStatus = status;
    // Without a pipe there was no handler yet.
    if (readEnd_ < 0)
        installHandler();
}

void TerminationSignals::readPipe()
{
    unsigned char bytes[16];
    ssize_t n;
    while ((n = read(readEnd_, bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR))
        for (ssize_t i = 0; i < n; ++i)
            emit received(bytes[i]);
}

} // namespace darken
