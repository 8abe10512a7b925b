// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "process/GuardHold.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QString>
#include <QTimer>
#include <QWinEventNotifier>
#include <algorithm>
#include <windows.h>
#include <sddl.h>

#include "process/ComeForwardRequest.h"
#include "process/SaveGuard.h"
#include "process/UserSid_win.h"

namespace darken {

Q_DECLARE_LOGGING_CATEGORY(guardLog)

// The first instance of the pipe is the guard: FILE_FLAG_FIRST_PIPE_INSTANCE
// fails while any instance of that name exists, and the name goes with the
// last handle, at once when a process dies. A lock file taken with
// LockFileEx would be freed only "as system resources allow". Its further
// instances let several starts connect at a time, up to kMaxConnections.
// Each instance's I/O is overlapped, and its event wakes the UI thread's
// event loop, so that the game never waits on a start.

namespace {

// More than the longest request, so that a start's write never waits for
// the game to read.
constexpr DWORD kBufferBytes = 4096;

std::wstring wide(const std::string& utf8)
{
    return QString::fromStdString(utf8).toStdWString();
}

// A security descriptor that lets the current user alone in.
class UserOnly {
public:
    UserOnly()
    {
        const std::string sid = currentUserSid();
        if (sid.empty())
            return;
        const std::wstring sddl = L"D:P(A;;GA;;;" + wide(sid) + L")";
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &descriptor_,
                                                                  nullptr))
            descriptor_ = nullptr;
        attributes_.nLength = sizeof attributes_;
        attributes_.lpSecurityDescriptor = descriptor_;
    }
    ~UserOnly() { LocalFree(descriptor_); }
    UserOnly(const UserOnly&) = delete;
    UserOnly& operator=(const UserOnly&) = delete;

    SECURITY_ATTRIBUTES* attributes() { return descriptor_ ? &attributes_ : nullptr; }

private:
    PSECURITY_DESCRIPTOR descriptor_ = nullptr;
    SECURITY_ATTRIBUTES attributes_{};
};

HANDLE createInstance(const std::wstring& name, bool first, UserOnly& security)
{
    const DWORD openMode = PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0);
    const DWORD pipeMode = PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS;
    return CreateNamedPipeW(name.c_str(), openMode, pipeMode, SaveGuard::kMaxConnections, kBufferBytes,
                            kBufferBytes, 0, security.attributes());
}

// One instance of the pipe. It waits for a start to connect, reads what it
// sends, then waits for the next. A connection is dropped after
// kRequestTime, or at once when it sends anything but the request.
class PipeInstance : public QObject {
public:
    PipeInstance(HANDLE pipe, QObject* parent, GuardHold::OnRequest onRequest)
        : QObject(parent), pipe_(pipe), onRequest_(std::move(onRequest))
    {
        overlapped_.hEvent = event_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        if (!event_) {
            qCInfo(guardLog) << "an instance of the pipe has no event; it takes no requests";
            return;
        }
        notifier_ = new QWinEventNotifier(event_, this);
        connect(notifier_, &QWinEventNotifier::activated, this, &PipeInstance::completed);
        timer_.setSingleShot(true);
        timer_.setInterval(SaveGuard::kRequestTime);
        connect(&timer_, &QTimer::timeout, this, &PipeInstance::drop);
        listen();
    }
    ~PipeInstance() override
    {
        cancel();
        delete notifier_; // before its event goes
        if (event_)
            CloseHandle(event_);
        CloseHandle(pipe_);
    }

private:
    enum class State { Idle, Listening, Reading };

    void begin(State state)
    {
        overlapped_ = {};
        overlapped_.hEvent = event_;
        state_ = state;
        pending_ = true;
    }

    void listen()
    {
        for (;;) {
            begin(State::Listening);
            if (ConnectNamedPipe(pipe_, &overlapped_))
                return; // done at once: its event is set
            switch (GetLastError()) {
            case ERROR_IO_PENDING:
                return;
            case ERROR_PIPE_CONNECTED: // between CreateNamedPipe and now
                pending_ = false;
                connected();
                return;
            case ERROR_NO_DATA: // came and went already
                pending_ = false;
                DisconnectNamedPipe(pipe_);
                continue;
            default:
                pending_ = false;
                state_ = State::Idle;
                qCInfo(guardLog) << "an instance of the pipe stopped listening, error" << GetLastError();
                return;
            }
        }
    }

    void connected()
    {
        reader_ = {};
        timer_.start();
        read();
    }

    void read()
    {
        begin(State::Reading);
        // Done at once or not, the event tells.
        if (ReadFile(pipe_, bytes_, static_cast<DWORD>(reader_.room()), nullptr, &overlapped_) ||
            GetLastError() == ERROR_IO_PENDING)
            return;
        pending_ = false;
        drop(); // the start went before it sent all
    }

    void completed()
    {
        ResetEvent(event_);
        if (!pending_)
            return;
        DWORD count = 0;
        const bool done = GetOverlappedResult(pipe_, &overlapped_, &count, FALSE);
        if (!done && GetLastError() == ERROR_IO_INCOMPLETE)
            return;
        pending_ = false;
        if (state_ == State::Listening) {
            if (done || GetLastError() == ERROR_PIPE_CONNECTED)
                connected();
            else
                drop();
            return;
        }
        if (!done) { // ended, or broken, before the whole request
            drop();
            return;
        }
        const RequestJudgement judged = reader_.add(bytes_, count);
        switch (judged.verdict) {
        case RequestVerdict::Incomplete:
            read();
            return;
        case RequestVerdict::ComeForward: {
            qCInfo(guardLog) << "a later start asks this game to come forward";
            const std::string token(judged.token); // before the reader is reused
            drop();
            onRequest_(token);
            return;
        }
        case RequestVerdict::Refused:
            qCInfo(guardLog) << "refused a request that is not one";
            drop();
            return;
        }
    }

    void drop()
    {
        timer_.stop();
        cancel();
        DisconnectNamedPipe(pipe_);
        listen();
    }

    // Cancelling is local, so its wait is short.
    void cancel()
    {
        if (pending_) {
            CancelIoEx(pipe_, &overlapped_);
            DWORD count = 0;
            GetOverlappedResult(pipe_, &overlapped_, &count, TRUE);
            pending_ = false;
        }
        if (event_)
            ResetEvent(event_);
    }

    HANDLE pipe_;
    HANDLE event_ = nullptr;
    OVERLAPPED overlapped_{};
    State state_ = State::Idle;
    bool pending_ = false; // overlapped_ is in use
    GuardHold::OnRequest onRequest_;
    QWinEventNotifier* notifier_ = nullptr;
    QTimer timer_;
    RequestReader reader_;
    char bytes_[kMaxRequestBytes + 1];
};

// The pipe's instances, its first one the guard, all children of the hold.
class PipeHold : public GuardHold {};

} // namespace

HoldAttempt tryToHold(const SaveGuardPlace& place, GuardHold::OnRequest onRequest)
{
    using Result = HoldAttempt::Result;
    const std::wstring name = wide(place.socket);
    UserOnly security;
    if (!security.attributes())
        qCInfo(guardLog) << "no security descriptor for the user alone; the pipe has the default one";
    const HANDLE first = createInstance(name, true, security);
    if (first == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Another game's first instance, or all of its instances in use.
        if (error == ERROR_ACCESS_DENIED || error == ERROR_ALREADY_EXISTS || error == ERROR_PIPE_BUSY)
            return {Result::HeldElsewhere, nullptr, {}};
        qCInfo(guardLog) << "no pipe can be made at" << place.socket.c_str() << ", error" << error << ": unguarded";
        return {Result::Unusable, nullptr, {}};
    }
    qCInfo(guardLog) << "lock taken, channel open at" << place.socket.c_str() << "by process" << GetCurrentProcessId();
    auto hold = std::make_unique<PipeHold>();
    new PipeInstance(first, hold.get(), onRequest);
    for (int i = 1; i < SaveGuard::kMaxConnections; ++i) {
        const HANDLE more = createInstance(name, false, security);
        if (more == INVALID_HANDLE_VALUE)
            break;
        new PipeInstance(more, hold.get(), onRequest);
    }
    return {Result::Taken, std::move(hold), {}};
}

bool sendToHolder(const std::string& channel, std::chrono::milliseconds timeout, const std::string& bytes)
{
    const std::wstring name = wide(channel);
    const QDeadlineTimer deadline(timeout);
    HANDLE pipe;
    for (;;) {
        // Identification only: the game cannot act as this process.
        pipe = CreateFileW(name.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                           SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr);
        if (pipe != INVALID_HANDLE_VALUE)
            break;
        if (GetLastError() != ERROR_PIPE_BUSY || deadline.hasExpired())
            return false;
        // Every instance serves another start: wait for one to be free.
        WaitNamedPipeW(name.c_str(), static_cast<DWORD>(std::max<qint64>(1, deadline.remainingTime())));
    }
    // Windows gives the foreground only to the process the user last
    // started, which is this one. It hands that right on to the game.
    ULONG server = 0;
    if (GetNamedPipeServerProcessId(pipe, &server)) {
        const bool allowed = AllowSetForegroundWindow(server);
        qCInfo(guardLog) << "the game is process" << server << (allowed ? "and may come forward" : "and may not come forward");
    }
    // The request fits the pipe's buffer, so the write does not wait for
    // the game.
    DWORD written = 0;
    const bool sent = WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                      written == bytes.size();
    CloseHandle(pipe);
    return sent;
}

} // namespace darken
