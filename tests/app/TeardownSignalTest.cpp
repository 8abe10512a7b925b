// A termination signal after the close's save, while the game ends, ends
// it cleanly: status 0, the save whole, the guard given up. The signal is
// raised by the game itself at each moment (tests/app/teardown_game.cpp),
// so that nothing depends on when a signal from outside would land.
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include "TempGame.h"
#include "TestFolder.h"

extern char** environ;

namespace {

// Runs the harness from `game` with its own runtime folder; the wait status.
int runEnding(const TempGame& game, const std::string& runtimeDir, const char* when, int signal)
{
    namespace fs = std::filesystem;
    const std::string program = game.path("samurai-darken");
    fs::copy_file(std::getenv("DARKEN_TEARDOWN_GAME"), program, fs::copy_options::overwrite_existing);
    std::vector<std::string> env{"XDG_RUNTIME_DIR=" + runtimeDir};
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("XDG_RUNTIME_DIR=", 0) != 0)
            env.emplace_back(*e);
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
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), nullptr, &attr, argv, envp.data());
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

TEST(TeardownSignal, aSignalAfterTheClosesSaveEndsWithStatusZeroAndAWholeSave)
{
    for (const char* when : {"closed", "torndown", "returned"}) {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            TempGame game;
            TestFolder run;
            // Written back in the game's own form, so the file shows the save.
            game.write("dat/my.dat", saveWith({{4, "+27"}}));
            const int status = runEnding(game, run.path(), when, signal);
            const std::string at = std::string(when) + ", signal " + std::to_string(signal);
            EXPECT_EQ(describe(status), "exit 0") << at;
            EXPECT_EQ(game.read("dat/my.dat"), saveWith({{4, "27"}})) << at;
            EXPECT_EQ(listFolder(game.path("dat")), "my.dat name.dat") << at;
            EXPECT_EQ(listFolder(run / "samurai-darken"), "") << at << ": the guard is given up";
        }
    }
}

} // namespace
