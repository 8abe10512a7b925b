// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// A private PulseAudio with a null sink, and a recorder of what the sink
// plays (parec on its monitor). The benchmarks use it to time a cut's
// sound on a real sound server, from play(Effect::Cut) to the sound at the
// recorder. Runs in the folders this process was given (XDG_RUNTIME_DIR,
// HOME).

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace pulse {

using Clock = std::chrono::steady_clock;

inline double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline bool run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

// Waits `span` with the Qt event loop running, because the mixer uses it
// to look for a lost device and to close a resting one.
inline void spin(std::chrono::milliseconds span)
{
    const auto end = Clock::now() + span;
    while (Clock::now() < end) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds most)
{
    const auto end = Clock::now() + most;
    while (!done()) {
        if (Clock::now() > end)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Whether the benchmark can run here; says why not when it cannot.
inline bool available(const char* bench)
{
    if (run("command -v pulseaudio") && run("command -v parec"))
        return true;
    // make test brings PulseAudio only to a machine without PipeWire's
    // server, so that a desktop keeps its own.
    if (run("command -v pipewire-pulse"))
        std::printf("%s: skipped (needs pulseaudio, which make test puts on no desktop that has PipeWire)\n", bench);
    else
        std::printf("%s: skipped (needs pulseaudio and parec; make test installs them)\n", bench);
    return false;
}

class Server {
public:
    bool start()
    {
        const char* argv[] = {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                              "-L", "module-null-sink sink_name=null",
                              "-L", "module-native-protocol-unix auth-anonymous=1", nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int failed =
            posix_spawnp(&pid_, "pulseaudio", &quiet, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (failed)
            return false;
        return spinUntil([] { return run("pactl info"); }, std::chrono::seconds(5));
    }
    void stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    ~Server() { stop(); }

    // An idle null sink renders two seconds ahead, and a stream that starts
    // then is that late until they have passed.
    static bool settled()
    {
        return run("test \"$(pactl list sinks | awk '/^\\tLatency:/ { print $2; exit }')\" -lt 20000");
    }

    // How many streams play to the server now.
    static int streams()
    {
        std::FILE* p = popen("pactl list short sink-inputs 2>/dev/null | wc -l", "r");
        int n = -1;
        if (p) {
            if (std::fscanf(p, "%d", &n) != 1)
                n = -1;
            pclose(p);
        }
        return n;
    }

private:
    pid_t pid_ = 0;
};

// Reads the null sink's monitor and keeps the time at which each sound
// that follows silence arrived.
class Recorder {
public:
    void start()
    {
        pipe_ = popen("exec parec -d null.monitor --raw --format=s16le --rate=44100 --channels=2 "
                      "--latency-msec=5 2>/dev/null",
                      "r");
        reader_ = std::thread([this] { read(); });
    }
    void stop()
    {
        // parec ends with its server; the reader with parec.
        if (reader_.joinable())
            reader_.join();
        if (pipe_)
            pclose(pipe_);
        pipe_ = nullptr;
    }
    std::optional<Clock::time_point> onsetAfter(Clock::time_point t)
    {
        std::lock_guard lock(mutex_);
        for (const auto& o : onsets_)
            if (o >= t)
                return o;
        return std::nullopt;
    }

private:
    void read()
    {
        constexpr long kQuietFrames = 44100 / 10;
        long quiet = kQuietFrames;
        std::int16_t frame[2];
        while (std::fread(frame, sizeof frame, 1, pipe_) == 1) {
            if (std::abs(frame[0]) > 1000 || std::abs(frame[1]) > 1000) {
                if (quiet >= kQuietFrames) {
                    std::lock_guard lock(mutex_);
                    onsets_.push_back(Clock::now());
                }
                quiet = 0;
            } else {
                ++quiet;
            }
        }
    }

    std::FILE* pipe_ = nullptr;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Clock::time_point> onsets_;
};

// Milliseconds from `play` (which plays a cut) to its sound at the
// recorder, or -1 when none came within three seconds. `before` runs just
// ahead of it, untimed.
inline double timedCut(Recorder& recorder, const std::function<void()>& play,
                       const std::function<void()>& before = {})
{
    spinUntil(Server::settled, std::chrono::seconds(5));
    spin(std::chrono::milliseconds(300)); // the recorder hears silence first
    if (before)
        before();
    const auto t0 = Clock::now();
    play();
    std::optional<Clock::time_point> onset;
    spinUntil([&] { return (onset = recorder.onsetAfter(t0)).has_value(); }, std::chrono::seconds(3));
    spin(std::chrono::milliseconds(400)); // the cut sound ends
    return onset ? msBetween(t0, *onset) : -1;
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

inline std::string list(const std::vector<double>& v)
{
    std::string s;
    for (double x : v)
        s += " " + std::to_string(static_cast<int>(x + 0.5));
    return s;
}

// A folder of its own for the server's and its clients' files, named in
// the environment before anything starts a sound client; removed at the end.
class PrivateFolders {
public:
    PrivateFolders()
    {
        char folder[] = "/tmp/bench-sound-XXXXXX";
        if (!mkdtemp(folder))
            return;
        base_ = folder;
        mkdir((base_ + "/run").c_str(), 0700);
        mkdir((base_ + "/home").c_str(), 0700);
        setenv("XDG_RUNTIME_DIR", (base_ + "/run").c_str(), 1);
        setenv("HOME", (base_ + "/home").c_str(), 1);
        unsetenv("PULSE_SERVER");
        unsetenv("SDL_AUDIODRIVER");
    }
    ~PrivateFolders()
    {
        if (!base_.empty())
            run("rm -rf " + base_);
    }
    bool ok() const { return !base_.empty(); }

private:
    std::string base_;
};

// What each of these benchmarks runs in: its private folders, the Qt
// event loop, the server and the recorder of its sink, stopped in turn at
// the end.
class Setup {
public:
    // The status for main to return when the benchmark cannot run here,
    // having said why; nothing when all has started.
    std::optional<int> start(const char* bench, int& argc, char** argv)
    {
        if (!available(bench))
            return 0;
        if (!folders_.ok())
            return 1;
        app_.emplace(argc, argv);
        if (!server.start()) {
            std::printf("%s: the private PulseAudio did not start\n", bench);
            return 1;
        }
        recorder.start();
        return std::nullopt;
    }
    ~Setup()
    {
        server.stop();
        recorder.stop();
    }

    Server server;
    Recorder recorder;

private:
    PrivateFolders folders_;
    std::optional<QCoreApplication> app_;
};

} // namespace pulse
