// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// The ending after a close. Once the save is done, the process ends at
// once with status 0: the save is whole, the guard is given up, standard
// output is flushed, and the game is not taken down first. A termination
// signal that comes as the close completes changes none of that, and
// neither does an audio thread that is stuck. The game raises the signal
// itself (tests/app/teardown_game_posix.cpp), so that nothing depends on when a
// signal from outside would land.
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "TempGame.h"
#include "TestFolder.h"

using namespace darken;

extern char** environ;

namespace {

// Runs the harness from `game` with its own runtime folder, its standard
// output into `output` and `settings` in its environment; the wait status.
int runEnding(const TempGame& game, const std::string& runtimeDir, const std::string& output,
              const char* when, int signal, std::vector<std::string> settings = {})
{
    namespace fs = std::filesystem;
    const std::string program = game.path("samurai-darken");
    fs::copy_file(std::getenv("DARKEN_TEARDOWN_GAME"), program, fs::copy_options::overwrite_existing);
    std::vector<std::string> env = std::move(settings);
    env.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    const std::size_t ours = env.size();
    for (char** e = environ; *e; ++e) {
        const std::string setting(*e);
        const std::string name = setting.substr(0, setting.find('=') + 1);
        if (std::none_of(env.begin(), env.begin() + ours,
                         [&](const std::string& o) { return o.rfind(name, 0) == 0; }))
            env.push_back(setting);
    }
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const std::string signalText = std::to_string(signal);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(when),
                    const_cast<char*>(signalText.c_str()), nullptr};
    // As from a terminal, whatever this test was started with.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int s : {SIGTERM, SIGHUP, SIGINT})
        sigaddset(&defaults, s);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, &attr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attr);
    if (spawned != 0)
        return -1;
    int status = 0;
    for (int waited = 0; waitpid(pid, &status, WNOHANG) == 0; ++waited) {
        if (waited == 300) { // 30 s: it hangs
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return status;
}

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "killed by signal " + std::to_string(WTERMSIG(status));
    return "no ending";
}

TEST(TeardownSignal, theCloseEndsAtOnceAfterItsSaveAndASignalThenChangesNothing)
{
    const struct {
        const char* when;
        int signal;
    } cases[] = {{"none", 0}, {"closed", SIGTERM}, {"closed", SIGHUP}, {"closed", SIGINT}};
    for (const auto& c : cases) {
        TempGame game;
        TestFolder run;
        // Written back in the game's own form, so the file shows the save.
        game.write("dat/my.dat", saveWith({{4, "+27"}}));
        const int status = runEnding(game, run.path(), run / "out.txt", c.when, c.signal);
        const std::string at = std::string(c.when) + ", signal " + std::to_string(c.signal);
        EXPECT_EQ(describe(status), "exit 0") << at << " (3: the game returned, 4: taken down)";
        EXPECT_EQ(game.read("dat/my.dat"), saveWith({{4, "27"}})) << at;
        EXPECT_EQ(listFolder(game.path("dat")), "my.dat name.dat") << at;
        EXPECT_EQ(listFolder(run / "samurai-darken"), "") << at << ": the guard is given up";
        EXPECT_EQ(readBytes(run / "out.txt"), "before the close\n") << at << ": flushed";
    }
}

// The device's output is a pipe that nobody reads: once it is full, SDL's
// audio thread waits in its write for ever, and closing the device would
// wait for that thread.
TEST(TeardownSignal, anAudioThreadThatCannotGoOnKeepsNoEndingWaiting)
{
    for (const int signal : {0, SIGTERM}) {
        TempGame game;
        TestFolder run;
        game.write("dat/my.dat", saveWith({{4, "+27"}}));
        const std::string output = run / "sound";
        ASSERT_EQ(mkfifo(output.c_str(), 0600), 0);
        // Open for reading, so that SDL's open for writing goes through.
        const int reader = open(output.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const int status = runEnding(game, run.path(), run / "out.txt", "stuck", signal,
                                     {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + output,
                                      "SDL_DISKAUDIODELAY=0"});
        close(reader);
        const std::string at = signal ? "signal " + std::to_string(signal) : "close";
        EXPECT_EQ(describe(status), "exit 0") << at;
        EXPECT_EQ(game.read("dat/my.dat"), saveWith({{4, "27"}})) << at;
        EXPECT_EQ(listFolder(run / "samurai-darken"), "") << at << ": the guard is given up";
    }
}

} // namespace
