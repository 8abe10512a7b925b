// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Silences inserted into the cut sound on a busy machine, the game's
// against a floor program's (stutter_floor: a bare SDL callback with the
// game's format and buffer size), in the same run on one private PulseAudio.
// The game plays through its real path (SoundEffects, WaveMixer, SDL) to the
// default null sink, the floor to a second null sink, both at the same
// moments; each sink's monitor is recorded. Beside them run two busy loops
// for each CPU this process may use (its affinity, as taskset sets it).
//
// The cut sound is a test wave whose every frame is loud, so a quiet stretch
// inside it is silence the sound server put there because a buffer came
// late. It prints, for each program, the sounds split and the silences
// inserted, the latency from the play call to the sound's onset at the
// monitor, and whether the game is within the goal: at most 1.5 × the
// floor's silences + 3, and its median latency within one tick of the
// floor's.
//
//   bench_stutter [cuts] [realtime | sdl-hint] [busy=N]
//   (200 cuts, 2 busy loops per CPU)
//
// "short quiet" counts the quiet stretches inside a sound of 2 ms or less,
// which are left out; busy=0 shows what the recording finds on a machine
// at rest.
//
// What real-time priority would bring the game, measured before the game
// asks for it: "realtime" makes the game's SDL audio thread SCHED_RR at
// priority 20, reset on fork, under a 200 ms RLIMIT_RTTIME, as rtkit hands
// it out; the benchmark does it itself, so this needs root or CAP_SYS_NICE.
// "sdl-hint" sets SDL_HINT_THREAD_FORCE_REALTIME_TIME_CRITICAL for the game
// instead, with which SDL asks rtkit over D-Bus. The floor stays a bare
// program in both. The first lines say how the audio threads and the
// server's were scheduled: a PulseAudio that may (as root, or through
// rtkit) makes its own threads real-time.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "PrivatePulseAudio_linux.h"
#include "audio/device/WaveMixerProbe.h"
#include "files/GameFolder.h"
#include "sound/GameSound.h"

using namespace darken;
using namespace pulse;

extern char** environ;

namespace {

constexpr int kRate = 44100;
// The test wave: a 441 Hz square wave at ±8,000 for 400 ms, longer than the
// game's cut sound (270 ms) so that more of it is exposed to the load. No
// frame of it is near zero.
constexpr int kWaveFrames = kRate * 2 / 5;
constexpr std::int16_t kWaveLevel = 8000;
// A frame is quiet when both channels are within this of zero.
constexpr int kQuietLevel = 1000;
// A quiet stretch inside the sound counts from 2 ms (88 frames): below the
// shortest gap a late buffer was seen to leave before (127 frames, one of
// the server's blocks), so it misses none of those. The wave has no quiet
// frame of its own, so a shorter stretch is inserted too; it is printed
// apart ("short quiet"), so that a change of the threshold shows.
constexpr long kGapFrames = kRate * 2 / 1000;
// From one cut to the next: the sound, its latency and any inserted
// silence all fall inside this window.
constexpr auto kCutSpacing = std::chrono::milliseconds(700);
// The game announces a cut a quick stroke ahead, as the training screen does.
constexpr auto kStroke = std::chrono::milliseconds(30);
// The game's tick.
constexpr double kTickMs = 10;

// The CPUs this process may use: taskset's set, not the machine's.
std::vector<int> allowedCpus()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int i = 0; i < CPU_SETSIZE; ++i)
            if (CPU_ISSET(i, &set))
                cpus.push_back(i);
    }
    if (cpus.empty())
        cpus.push_back(0);
    return cpus;
}

std::string cpuList(const std::vector<int>& cpus)
{
    std::string s;
    for (std::size_t i = 0; i < cpus.size(); ++i) {
        std::size_t j = i;
        while (j + 1 < cpus.size() && cpus[j + 1] == cpus[j] + 1)
            ++j;
        s += (s.empty() ? "" : ",") + std::to_string(cpus[i]) + (j > i ? "-" + std::to_string(cpus[j]) : "");
        i = j;
    }
    return s;
}

void put32(std::ofstream& out, std::uint32_t v)
{
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}

void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

bool writeTestWave(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t data = kWaveFrames * 4;
    out.write("RIFF", 4);
    put32(out, 36 + data);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, 2);
    put32(out, kRate);
    put32(out, kRate * 4);
    put16(out, 4);
    put16(out, 16);
    out.write("data", 4);
    put32(out, data);
    for (int f = 0; f < kWaveFrames; ++f) {
        const std::int16_t v = (f / 50) % 2 ? -kWaveLevel : kWaveLevel;
        put16(out, static_cast<std::uint16_t>(v));
        put16(out, static_cast<std::uint16_t>(v));
    }
    return bool(out);
}

// Reads a sink's monitor and keeps it as runs of loud and quiet frames,
// each with the time at which its first frame arrived.
class RunRecorder {
public:
    struct Run {
        Clock::time_point at;
        bool loud;
        long frames;
    };

    void start(const std::string& monitor)
    {
        reader_.start(monitor, [this](std::FILE* pipe) { read(pipe); });
    }
    void stop() { reader_.stop(); }
    bool hearing() const { return frames_.load() > 0; }
    std::vector<Run> runs()
    {
        std::lock_guard lock(mutex_);
        return runs_;
    }

private:
    void read(std::FILE* pipe)
    {
        std::int16_t chunk[2 * 1024];
        std::size_t n;
        while ((n = std::fread(chunk, 4, 1024, pipe)) > 0) {
            const Clock::time_point now = Clock::now();
            std::lock_guard lock(mutex_);
            for (std::size_t f = 0; f < n; ++f) {
                const bool loud = std::abs(chunk[2 * f]) > kQuietLevel || std::abs(chunk[2 * f + 1]) > kQuietLevel;
                if (runs_.empty() || runs_.back().loud != loud)
                    runs_.push_back({now, loud, 0});
                ++runs_.back().frames;
            }
            frames_ += static_cast<long>(n);
        }
    }

    std::mutex mutex_;
    std::vector<Run> runs_;
    std::atomic<long> frames_{0};
    // Last, so that its reader ends before what it fills goes.
    MonitorReader reader_;
};

struct Figures {
    int heard = 0;     // cuts whose sound came
    int split = 0;     // of them, sounds with an inserted silence
    int silences = 0;  // inserted silences in all
    long silentFrames = 0;
    int shortQuiet = 0; // quiet stretches inside a sound too short to count
    std::vector<double> latencies; // ms, of the heard cuts
};

// Each cut owns the recording from its play call to the next cut's.
Figures measure(const std::vector<RunRecorder::Run>& runs, const std::vector<Clock::time_point>& plays)
{
    Figures f;
    std::size_t r = 0;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const Clock::time_point end = i + 1 < plays.size() ? plays[i + 1] : Clock::time_point::max();
        while (r < runs.size() && runs[r].at < plays[i])
            ++r;
        bool onset = false;
        long quiet = 0; // the quiet run since the last loud one, inside the sound
        int gaps = 0;
        for (; r < runs.size() && runs[r].at < end; ++r) {
            const RunRecorder::Run& run = runs[r];
            if (!run.loud) {
                quiet = onset ? run.frames : 0;
                continue;
            }
            if (!onset) {
                onset = true;
                f.latencies.push_back(msBetween(plays[i], run.at));
            } else if (quiet > kGapFrames) {
                ++gaps;
                f.silentFrames += quiet;
            } else if (quiet > 0) {
                ++f.shortQuiet;
            }
            quiet = 0;
        }
        f.heard += onset;
        f.split += gaps > 0;
        f.silences += gaps;
    }
    return f;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

// The floor program, on its own sink, spoken to through two pipes.
class FloorProgram {
public:
    bool start(const std::string& path, const std::string& wave)
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Its own sink, and none of the game's real-time hint.
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "PULSE_SINK=", 11) != 0 && std::strncmp(*e, "SDL_THREAD_", 11) != 0)
                env.emplace_back(*e);
        env.emplace_back("PULSE_SINK=floor");
        std::vector<char*> envp;
        for (std::string& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = {path, wave};
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const int failed = posix_spawn(&pid_, path.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        toFloor_ = in[1];
        fromFloor_ = fdopen(out[0], "r");
        if (failed) {
            pid_ = 0;
            return false;
        }
        char line[64];
        return std::fgets(line, sizeof line, fromFloor_) && std::strcmp(line, "ready\n") == 0;
    }
    // Plays the wave; the time of the floor's own play call.
    std::optional<Clock::time_point> play()
    {
        long long ns = 0;
        if (write(toFloor_, "p", 1) != 1 || std::fscanf(fromFloor_, "%lld", &ns) != 1)
            return std::nullopt;
        return Clock::time_point(std::chrono::nanoseconds(ns));
    }
    pid_t pid() const { return pid_; }
    ~FloorProgram()
    {
        if (toFloor_ >= 0)
            close(toFloor_);
        if (fromFloor_)
            std::fclose(fromFloor_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = 0;
    int toFloor_ = -1;
    std::FILE* fromFloor_ = nullptr;
};

// Makes the threads of a process whose names start with `prefix` real-time,
// as rtkit would: rtkit grants SCHED_RR only to a thread that resets it on
// fork, in a process with an RLIMIT_RTTIME (a thread that runs longer than
// that without blocking gets SIGKILL). Returns what failed, or nothing.
std::string makeRealtime(pid_t pid, const std::string& prefix, int priority)
{
    const rlimit limit{200000, 200000};
    if (prlimit(pid, RLIMIT_RTTIME, &limit, nullptr) != 0)
        return std::string("RLIMIT_RTTIME: ") + std::strerror(errno);
    int made = 0;
    std::FILE* p = popen(("ps -L -o tid=,comm= -p " + std::to_string(pid)).c_str(), "r");
    if (!p)
        return "no ps";
    int tid;
    char name[64];
    std::string failed;
    while (std::fscanf(p, "%d %63s", &tid, name) == 2) {
        if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0)
            continue;
        const sched_param param{priority};
        if (sched_setscheduler(tid, SCHED_RR | SCHED_RESET_ON_FORK, &param) == 0)
            ++made;
        else
            failed = std::string("sched_setscheduler: ") + std::strerror(errno);
    }
    pclose(p);
    return made > 0 ? failed : (failed.empty() ? "no such thread" : failed);
}

// The private PulseAudio: this process's child of that name.
pid_t serverPid()
{
    std::FILE* p = popen(("ps -o pid=,comm= --ppid " + std::to_string(getpid())).c_str(), "r");
    int pid = 0;
    char name[64];
    pid_t found = 0;
    while (p && std::fscanf(p, "%d %63s", &pid, name) == 2)
        if (std::strcmp(name, "pulseaudio") == 0)
            found = pid;
    if (p)
        pclose(p);
    return found;
}

// How the threads of a process whose names start with `prefix` are
// scheduled: class, nice, real-time priority.
std::string scheduling(pid_t pid, const std::string& prefix)
{
    std::string out;
    std::FILE* p = popen(("ps -L -o comm=,cls=,ni=,rtprio= -p " + std::to_string(pid) + " 2>/dev/null").c_str(), "r");
    if (!p)
        return "?";
    char line[256];
    while (std::fgets(line, sizeof line, p)) {
        if (std::strncmp(line, prefix.c_str(), prefix.size()) != 0)
            continue;
        std::string s(line);
        s.erase(s.find_last_not_of(" \n") + 1);
        out += (out.empty() ? "" : "; ") + s;
    }
    pclose(p);
    return out.empty() ? "none found" : out;
}

// Threads that spin until the object goes.
class BusyLoops {
public:
    explicit BusyLoops(int n)
    {
        for (int i = 0; i < n; ++i)
            threads_.emplace_back([this] {
                volatile std::uint64_t count = 0;
                while (spinning_.load(std::memory_order_relaxed))
                    count = count + 1;
            });
    }
    ~BusyLoops()
    {
        spinning_ = false;
        for (std::thread& t : threads_)
            t.join();
    }

private:
    std::atomic<bool> spinning_{true};
    std::vector<std::thread> threads_;
};

void printRow(const char* name, const Figures& f, int cuts)
{
    std::printf("%-26s %5d/%-4d %6d %9d %8.1f %8.1f %8.1f %6d\n", name, f.heard, cuts, f.split, f.silences,
                static_cast<double>(f.silentFrames) * 1000.0 / kRate, percentile(f.latencies, 0.5),
                percentile(f.latencies, 0.9), f.shortQuiet);
}

} // namespace

int main(int argc, char** argv)
{
    int cuts = 200;
    bool realtime = false, sdlHint = false;
    int loops = -1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "busy=", 5) == 0)
            loops = std::max(0, std::atoi(argv[i] + 5));
        else if (std::strcmp(argv[i], "realtime") == 0)
            realtime = true;
        else if (std::strcmp(argv[i], "sdl-hint") == 0)
            sdlHint = true;
        else
            cuts = std::max(1, std::atoi(argv[i]));
    }
    const std::vector<int> cpus = allowedCpus();
    if (loops < 0)
        loops = 2 * static_cast<int>(cpus.size());
    // Before anything starts SDL's audio in this process; not for the floor.
    if (sdlHint)
        setenv("SDL_THREAD_FORCE_REALTIME_TIME_CRITICAL", "1", 1);

    Setup setup;
    if (const std::optional<int> status = setup.start("bench_stutter", argc, argv))
        return *status;
    if (!run("pactl load-module module-null-sink sink_name=floor")) {
        std::printf("bench_stutter: the floor's sink did not load\n");
        return 1;
    }
    const std::string home = std::getenv("HOME");
    const std::string wave = home + "/game/dat/1.wav";
    if (!run("mkdir -p " + home + "/game/dat") || !writeTestWave(wave)) {
        std::printf("bench_stutter: the test wave could not be written\n");
        return 1;
    }
    RunRecorder gameSink, floorSink;
    gameSink.start("null.monitor");
    floorSink.start("floor.monitor");
    // The recorders end with the server, so on every way out it stops
    // before them.
    struct ServerStop {
        Server& server;
        ~ServerStop() { server.stop(); }
    } serverStop{setup.server};

    GameSound game(GameFolder(home + "/game"), GameSound::Device::ClosedAtRest);
    FloorProgram floor;
    // Beside this program.
    char self[4096] = {};
    const ssize_t selfLength = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string selfPath(self, selfLength > 0 ? static_cast<std::size_t>(selfLength) : 0);
    const std::string floorPath = selfPath.substr(0, selfPath.rfind('/') + 1) + "stutter_floor";
    if (!floor.start(floorPath, wave)) {
        std::printf("bench_stutter: the floor program did not start (%s)\n", floorPath.c_str());
        return 1;
    }
    if (!spinUntil([&] { return gameSink.hearing() && floorSink.hearing() && Server::streams() == 2; },
                   std::chrono::seconds(5))) {
        std::printf("bench_stutter: the two streams or their recorders did not start\n");
        return 1;
    }
    spinUntil(Server::settled, std::chrono::seconds(5));
    if (realtime) {
        const std::string failed = makeRealtime(getpid(), "SDLAudio", 20);
        if (!failed.empty()) {
            std::printf("bench_stutter: the game's audio thread did not become real-time (%s)\n", failed.c_str());
            return 1;
        }
    }

    std::optional<BusyLoops> busy(std::in_place, loops);
    std::vector<Clock::time_point> gamePlays, floorPlays;
    auto next = Clock::now() + kCutSpacing;
    for (int i = 0; i < cuts; ++i) {
        spinUntil([&] { return Clock::now() >= next - kStroke; }, kCutSpacing);
        game.effects().expect(Effect::Cut);
        spinUntil([&] { return Clock::now() >= next; }, kCutSpacing);
        const std::optional<Clock::time_point> floorAt = floor.play();
        gamePlays.push_back(Clock::now());
        game.effects().play(Effect::Cut);
        if (!floorAt) {
            std::printf("bench_stutter: the floor program stopped\n");
            return 1;
        }
        floorPlays.push_back(*floorAt);
        next += kCutSpacing;
    }
    spin(kCutSpacing);
    busy.reset();
    const int opens = WaveMixerProbe::opensTried(game.mixer());
    const std::string gameThreads = scheduling(getpid(), "SDLAudio"),
                      floorThreads = scheduling(floor.pid(), "SDLAudio"), serverThreads = scheduling(serverPid(), "");

    setup.server.stop();
    gameSink.stop();
    floorSink.stop();
    const Figures g = measure(gameSink.runs(), gamePlays);
    const Figures f = measure(floorSink.runs(), floorPlays);

    std::printf("bench_stutter: %d cuts of a %d ms wave beside %d busy loops on CPUs %s (%zu), a private "
                "PulseAudio, 512-frame buffers; real-time: %s\n",
                cuts, kWaveFrames * 1000 / kRate, loops, cpuList(cpus).c_str(), cpus.size(),
                realtime ? "the game's, from the benchmark" : sdlHint ? "the game's, asked through SDL's hint" : "none");
    std::printf("SDL's audio threads (class, nice, real-time priority): game %s; floor %s\n", gameThreads.c_str(),
                floorThreads.c_str());
    std::printf("the server's threads: %s\n", serverThreads.c_str());
    // Another open means the device was lost, and a new audio thread
    // without the real-time priority given to the first.
    std::printf("opens of the game's device: %d\n", opens);
    std::printf("%-26s %10s %6s %9s %8s %8s %8s %6s\n", "", "heard", "split", "silences", "silent", "latency",
                "90 %", "short");
    std::printf("%-26s %10s %6s %9s %8s %8s %8s %6s\n", "", "", "", "(> 2 ms)", "ms", "ms", "ms", "quiet");
    printRow("floor (bare SDL callback)", f, cuts);
    printRow("game (its sound effects)", g, cuts);
    const double allowed = 1.5 * f.silences + 3;
    const double lateBy = percentile(g.latencies, 0.5) - percentile(f.latencies, 0.5);
    std::printf("silences, game/floor: %d/%d, ratio %.2f; goal at most 1.5 x %d + 3 = %.1f: %s\n", g.silences,
                f.silences, f.silences > 0 ? double(g.silences) / f.silences : (g.silences > 0 ? 99.99 : 1.0),
                f.silences, allowed, g.silences <= allowed ? "met" : "NOT met");
    std::printf("median latency, game - floor: %+.1f ms; goal within one tick (%.0f ms): %s\n", lateBy, kTickMs,
                lateBy <= kTickMs ? "met" : "NOT met");
    if (g.heard < cuts || f.heard < cuts) {
        std::printf("bench_stutter: a cut was not heard\n");
        return 1;
    }
    return 0;
}
