// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The guard of a save between starts in one process, and its channel
// against whatever a client sends. Clients are plain sockets, so that they
// can send what no game would.
#include <QElapsedTimer>
#include <QLockFile>
#include <QLoggingCategory>
#include <QTest>
#include <cerrno>
#include <climits>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TestFolder.h"
#include "process/ComeForwardRequest.h"
#include "process/SaveGuard.h"

using namespace darken;

using namespace std::chrono_literals;
using Outcome = SaveGuard::Outcome;

namespace {

// A connection to `path`. While the system's queue of connections that the
// game has not accepted yet is full, it waits and tries again.
int connectTo(const std::string& path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    path.copy(addr.sun_path, sizeof addr.sun_path - 1);
    for (int tries = 0; tries < 100; ++tries) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
            return fd;
        const bool queueFull = errno == EAGAIN;
        close(fd);
        if (!queueFull)
            break;
        QTest::qWait(10);
    }
    return -1;
}

bool sendAll(int fd, const std::string& bytes)
{
    return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

// Whether the game closed this connection; only ever reads an end.
bool closedByGame(int fd)
{
    char byte;
    const ssize_t n = recv(fd, &byte, 1, MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno == ECONNRESET);
}

bool closedByGameWithin(int fd, std::chrono::milliseconds limit)
{
    return QTest::qWaitFor([fd] { return closedByGame(fd); }, static_cast<int>(limit.count()));
}

// Waits for what must come, however busy the machine; only a hang runs out.
bool eventually(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 60000);
}

// Patience that only an answer ends.
constexpr std::chrono::milliseconds kForever = std::chrono::hours(1);

int openDescriptors()
{
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

const std::string kRequest(kComeForwardRequest);

class Guards : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(place);
        QObject::connect(&game, &SaveGuard::comeForwardAsked, [this] { ++asked; });
    }
    void start() { ASSERT_EQ(game.take(place), Outcome::Taken); }
    static std::chrono::milliseconds timed(const std::function<void()>& step)
    {
        QElapsedTimer clock;
        clock.start();
        step();
        return std::chrono::milliseconds(clock.elapsed());
    }

    TestFolder run;
    TestFolder saves;
    const std::optional<SaveGuardPlace> place =
        SaveGuardPlace::forSave(run.path().c_str(), saves / "dat/my.dat");
    SaveGuard game;
    int asked = 0;
};

TEST_F(Guards, aSecondStartFindsTheGuardHeldAndAsksTheGameToComeForward)
{
    start();
    SaveGuard second;
    // The game's answer ends the wait: without it, this one would not.
    EXPECT_EQ(second.take(place, kForever), Outcome::HeldElsewhere);
    EXPECT_TRUE(eventually([this] { return asked >= 1; }));
    // A later request, once answered and closed, shows that the first one
    // asked no more while the game went on reading its channel.
    const int later = connectTo(place->socket);
    ASSERT_TRUE(sendAll(later, kRequest));
    EXPECT_TRUE(eventually([later] { return closedByGame(later); }));
    close(later);
    EXPECT_EQ(asked, 2) << "once for each request";

    const auto otherSave = SaveGuardPlace::forSave(run.path().c_str(), saves / "other/dat/my.dat");
    EXPECT_EQ(second.take(otherSave), Outcome::Taken) << "another save is another game";
}

TEST_F(Guards, aSecondStartPassesItsDesktopsTokenOnAndNothingElse)
{
    start();
    std::vector<std::string> tokens;
    QObject::connect(&game, &SaveGuard::comeForwardAsked,
                     [&tokens](const std::string& token) { tokens.push_back(token); });
    SaveGuard second;
    EXPECT_EQ(second.take(place, SaveGuard::kPatience, "gnome-shell/samurai-darken/4-0-x_TIME42"),
              Outcome::HeldElsewhere);
    EXPECT_EQ(second.take(place, SaveGuard::kPatience, "a token with spaces"), Outcome::HeldElsewhere);
    // The longest token fills the channel's reading to its last byte; one
    // byte more is junk.
    const std::string longest(kMaxTokenBytes, 't');
    for (const std::string& request : {comeForwardRequest(longest), "come forward " + longest + "t\n"}) {
        const int fd = connectTo(place->socket);
        ASSERT_TRUE(sendAll(fd, request));
        // The game answers a request before it closes the connection, so
        // once this one is closed nothing more can come of it.
        EXPECT_TRUE(eventually([fd] { return closedByGame(fd); }));
        close(fd);
    }
    EXPECT_TRUE(eventually([&tokens] { return tokens.size() >= 3; }));
    EXPECT_EQ(tokens, (std::vector<std::string>{"gnome-shell/samurai-darken/4-0-x_TIME42", "", longest}));
}

TEST_F(Guards, theChannelIsForTheUserAloneAndAReleasedGuardLeavesNothing)
{
    const mode_t umaskBefore = umask(0);
    start();
    umask(umaskBefore);
    struct stat st{};
    ASSERT_EQ(lstat(place->socket.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "not widened by a permissive umask";

    game.release();
    EXPECT_EQ(listFolder(place->folder), "");
    SaveGuard next;
    EXPECT_EQ(next.take(place), Outcome::Taken);
}

// The holder may be starting, its channel not open yet, or have none.
TEST_F(Guards, aStartThatGetsNoAnswerTriesForASecondAndNeverTakesALiveGuard)
{
    QLockFile holder(QString::fromStdString(place->lockFile));
    ASSERT_TRUE(holder.tryLock(0));
    SaveGuard second;
    Outcome outcome{};
    const auto waited = timed([&] { outcome = second.take(place); });
    EXPECT_EQ(outcome, Outcome::HeldElsewhere);
    EXPECT_GE(waited, 1000ms) << "its patience";

    // A holder that ends meanwhile leaves the guard to the start waiting:
    // the holder ends once the start has opened the lock file to see whose
    // it is, that is, once its first try failed.
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, place->lockFile.c_str(), IN_OPEN), 0);
    std::thread ending([&] {
        alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
        [[maybe_unused]] const ssize_t n = read(watch, event, sizeof event);
        holder.unlock();
    });
    outcome = second.take(place, kForever);
    ending.join();
    close(watch);
    EXPECT_EQ(outcome, Outcome::Taken);
}

// What the guard's category printed, while a test runs.
QStringList guardLines;
void keepGuardLines(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (context.category && QLatin1String(context.category) == QLatin1String("samurai-darken.guard"))
        guardLines << message;
}

TEST_F(Guards, itsDecisionsAreLoggedOnlyWhenTheRulesAskForThem)
{
    guardLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepGuardLines);
    start();
    SaveGuard second;
    EXPECT_EQ(second.take(place, kForever), Outcome::HeldElsewhere);
    EXPECT_TRUE(eventually([this] { return asked == 1; }));
    EXPECT_TRUE(guardLines.isEmpty()) << "off by default: " << guardLines.join('|').toStdString();

    QLoggingCategory::setFilterRules(QStringLiteral("samurai-darken.guard=true"));
    EXPECT_EQ(second.take(place, kForever), Outcome::HeldElsewhere);
    EXPECT_TRUE(eventually([this] { return asked == 2; }));
    game.release();
    EXPECT_EQ(second.take(place), Outcome::Taken);
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    const QString all = guardLines.join('|');
    for (const char* line : {"another game holds the save", "asked it to come forward",
                             "a later start asks this game to come forward", "lock taken", "channel open"})
        EXPECT_TRUE(all.contains(QLatin1String(line))) << line << " in " << all.toStdString();
}

TEST_F(Guards, aGuardLeftByAKilledGameIsTakenOverWithItsChannel)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A game that holds the guard and a listening socket when it dies.
        QLockFile lock(QString::fromStdString(place->lockFile));
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        place->socket.copy(addr.sun_path, sizeof addr.sun_path - 1);
        if (lock.tryLock(0) && bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            listen(fd, 5) == 0)
            raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the killed game was set up";
    namespace fs = std::filesystem;
    ASSERT_EQ(listFolder(place->folder), fs::path(place->lockFile).filename().string() + " " +
                                             fs::path(place->socket).filename().string())
        << "it left its guard and its socket";

    // Taken at the first try: the dead game's guard is not waited for.
    EXPECT_EQ(game.take(place, 0ms), Outcome::Taken);
    SaveGuard second;
    EXPECT_EQ(second.take(place, kForever), Outcome::HeldElsewhere);
    EXPECT_TRUE(eventually([this] { return asked == 1; })) << "the channel is the new game's";
}

TEST_F(Guards, theChannelDropsAnythingButTheRequestWithoutEffect)
{
    start();
    const struct {
        const char* name;
        std::string bytes;
        bool endWriting;
        bool givenTime; // only a beginning of the request is given time
    } cases[] = {
        {"other bytes", "x", false, false},
        {"the request in other letters", "COME FORWARD\n", false, false},
        {"the request and more", kRequest + "x", false, false},
        {"the request twice", kRequest + kRequest, false, false},
        {"a part of the request, then the end", "come forw", true, false},
        {"64 KiB of junk", std::string(65536, '\xff'), false, false},
        {"a part of the request, then nothing", "come", false, true},
        {"nothing", "", false, true},
    };
    for (const auto& c : cases) {
        const int fd = connectTo(place->socket);
        ASSERT_GE(fd, 0) << c.name;
        sendAll(fd, c.bytes);
        if (c.endWriting)
            shutdown(fd, SHUT_WR);
        if (c.givenTime) {
            // The game's timer cannot run out sooner, however busy the machine.
            EXPECT_FALSE(closedByGameWithin(fd, SaveGuard::kRequestTime - 300ms)) << c.name;
            EXPECT_TRUE(eventually([fd] { return closedByGame(fd); })) << c.name << ": but not for ever";
        } else {
            EXPECT_TRUE(eventually([fd] { return closedByGame(fd); })) << c.name;
        }
        close(fd);
    }
    // Each connection was closed by the game, which answers before it
    // closes: nothing more can come of them.
    EXPECT_EQ(asked, 0);

    const int fd = connectTo(place->socket);
    ASSERT_TRUE(sendAll(fd, kRequest));
    EXPECT_TRUE(eventually([this] { return asked == 1; })) << "and still takes the request";
    EXPECT_TRUE(eventually([fd] { return closedByGame(fd); }));
    close(fd);
}

TEST_F(Guards, anEndlessStreamIsCutOffAtOnce)
{
    start();
    // A quiet connection made first: its time runs out no later than the
    // stream's, so while it is open, the stream was cut for what it sent.
    const int quiet = connectTo(place->socket);
    const int fd = connectTo(place->socket);
    ASSERT_GE(quiet, 0);
    ASSERT_GE(fd, 0);
    std::string chunk;
    while (chunk.size() < 4096)
        chunk += kRequest;
    size_t sent = 0;
    bool cut = false;
    while (!cut && sent < (64u << 20)) {
        const ssize_t n = send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent += static_cast<size_t>(n);
        cut = (n < 0 && (errno == EPIPE || errno == ECONNRESET)) || closedByGame(fd);
        QTest::qWait(1);
    }
    EXPECT_TRUE(cut);
    EXPECT_FALSE(closedByGame(quiet)) << "well before a slow request's time is up";
    close(fd);
    close(quiet);
    EXPECT_LT(sent, 1u << 20) << "the game took in no more than the system buffers";
    EXPECT_EQ(asked, 0);
}

TEST_F(Guards, aHundredConnectionsAtOnceChangeNothing)
{
    start();
    const int before = openDescriptors();
    std::vector<int> clients;
    for (int i = 0; i < 100; ++i)
        clients.push_back(connectTo(place->socket));
    ASSERT_EQ(std::count(clients.begin(), clients.end(), -1), 0);

    const auto closed = [&] { return std::count_if(clients.begin(), clients.end(), closedByGame); };
    EXPECT_TRUE(eventually([&] { return closed() >= 100 - SaveGuard::kMaxConnections; }))
        << "no more are kept than the bound";
    EXPECT_TRUE(eventually([&] { return closed() == 100; })) << "the rest go when their time is up";
    for (const int fd : clients)
        close(fd);
    EXPECT_TRUE(eventually([&] { return openDescriptors() == before; })) << "the game keeps nothing of them";
    EXPECT_EQ(asked, 0);

    SaveGuard second;
    EXPECT_EQ(second.take(place, kForever), Outcome::HeldElsewhere);
    EXPECT_TRUE(eventually([this] { return asked == 1; })) << "and answers the next start";
}

} // namespace
