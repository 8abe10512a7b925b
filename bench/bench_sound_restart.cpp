// The first cut after the sound server restarts, against the first cut of
// a freshly started game, both on a private PulseAudio with a null sink:
// the time from the cut's play(Effect::Cut) to the sound arriving at a recorder of the
// sink's monitor (parec). The two take the same way to the recorder, so
// their difference is what the restart costs; the goal is within 10 ms.
// Also how long after the server's return the lost device was open again.
//
//   bench_sound_restart [rounds]   (5)

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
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

#include "platform_base/GameFolder.h"
#include "platform/WaveMixer.h"
#include "sound/GameSound.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

bool run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

void spin(std::chrono::milliseconds span)
{
    const auto end = Clock::now() + span;
    while (Clock::now() < end) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool spinUntil(const std::function<bool()>& done, std::chrono::milliseconds most)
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

// The test's own PulseAudio, in the folders this process was pointed at.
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

// The built game's folder, with its own cut sound.
const GameFolder kGameFolder(DARKEN_GAME_DIR);

// Milliseconds from the cut to its sound at the recorder, or -1.
double timedCut(GameSound& game, Recorder& recorder)
{
    spinUntil(Server::settled, std::chrono::seconds(5));
    spin(std::chrono::milliseconds(300)); // the recorder hears silence first
    const auto t0 = Clock::now();
    game.effects().play(Effect::Cut);
    std::optional<Clock::time_point> onset;
    spinUntil([&] { return (onset = recorder.onsetAfter(t0)).has_value(); }, std::chrono::seconds(3));
    spin(std::chrono::milliseconds(400)); // the cut sound ends
    return onset ? msBetween(t0, *onset) : -1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (!run("command -v pulseaudio") || !run("command -v parec")) {
        std::printf("bench_sound_restart: skipped (needs pulseaudio and parec; scripts/install-deps installs them)\n");
        return 0;
    }
    char folder[] = "/tmp/bench-sound-XXXXXX";
    if (!mkdtemp(folder))
        return 1;
    const std::string base = folder;
    mkdir((base + "/run").c_str(), 0700);
    mkdir((base + "/home").c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", (base + "/run").c_str(), 1);
    setenv("HOME", (base + "/home").c_str(), 1);
    unsetenv("PULSE_SERVER");
    unsetenv("SDL_AUDIODRIVER");
    QCoreApplication app(argc, argv);

    Server server;
    Recorder recorder;
    if (!server.start()) {
        std::printf("bench_sound_restart: the private PulseAudio did not start\n");
        return 1;
    }
    recorder.start();

    std::vector<double> fresh, restarted, foundAgain;
    for (int i = 0; i < rounds; ++i) {
        GameSound game(kGameFolder, GameSound::Device::Opened);
        fresh.push_back(timedCut(game, recorder));
    }
    GameSound game(kGameFolder, GameSound::Device::Opened);
    for (int i = 0; i < rounds; ++i) {
        server.stop();
        recorder.stop();
        spin(std::chrono::milliseconds(1500));
        if (!server.start())
            return 1;
        const auto back = Clock::now();
        recorder.start();
        if (!spinUntil([&] { return game.mixer().isOutputRunning(); }, std::chrono::seconds(5)))
            return 1;
        foundAgain.push_back(msBetween(back, Clock::now()));
        restarted.push_back(timedCut(game, recorder));
    }
    server.stop();
    recorder.stop();
    run("rm -rf " + base);

    auto list = [](const std::vector<double>& v) {
        std::string s;
        for (double x : v)
            s += " " + std::to_string(static_cast<int>(x + 0.5));
        return s;
    };
    const double f = median(fresh), r = median(restarted);
    std::printf("first cut of a fresh game:           %6.1f ms (median of %d)\n", f, rounds);
    std::printf("first cut after the server restarts: %6.1f ms (median of %d), %+.1f ms, ratio %.2f\n", r,
                rounds, r - f, f > 0 ? r / f : 0.0);
    std::printf("  each (ms): fresh%s; after a restart%s\n", list(fresh).c_str(), list(restarted).c_str());
    std::printf("device open again after the server:  %6.1f ms (median; looked for once a second)\n",
                median(foundAgain));
    if (f < 0 || r < 0) {
        std::printf("bench_sound_restart: a cut was not heard\n");
        return 1;
    }
    return 0;
}
