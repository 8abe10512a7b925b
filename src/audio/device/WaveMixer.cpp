// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/device/WaveMixer.h"

#include <SDL.h>
#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <new>
#include <thread>
#include <unordered_map>

#include "audio/DeviceLife.h"
#include "audio/MixerCore.h"
#include "audio/WaitingPlays.h"
#include "audio/WaveConversion.h"
#include "audio/WaveFile.h"
#include "audio/device/LoadedWave.h"
#include "session/SessionEnvironment.h"

namespace darken {

static_assert(WaveMixer::kRate == kMixRate);
static_assert(WaveMixer::kLoopForever == MixerCore::kLoopForever);
static_assert(WaveMixer::kOpenHangsAfter == DeviceLife::kOpenHangsAfter);

namespace {

constexpr int kDeviceBufferFrames = 512;

// The mixer always opens the system's default output device. It counts as
// device 0, the number in the error when it cannot be opened.
constexpr int kDefaultDeviceNumber = 0;

[[noreturn]] void invalidPointer()
{
    throw WaveMixError("The given pointer was not valid");
}

std::string deviceWillNotOpen()
{
    return "Failed to open waveform output device #" + std::to_string(kDefaultDeviceNumber);
}

const char* const kNoDevices = "No wave output devices available";

using Clock = std::chrono::steady_clock;
using Time = DeviceLife::Time;

Time now()
{
    return Clock::now().time_since_epoch();
}

Clock::time_point timePoint(Time t)
{
    return Clock::time_point(std::chrono::duration_cast<Clock::duration>(t));
}

// An open device whose callback has not run for this long has a server
// that stopped answering. What is queued would come late, so it is dropped,
// and new sounds wait as for a device that is not open.
constexpr Time kStalledAfter = std::chrono::milliseconds(250);

// The wave's samples, read, checked and converted; WaveMixError otherwise.
std::vector<std::int16_t> convertedWave(const std::string& path)
{
    try {
        const std::vector<std::uint8_t> bytes = readWaveFile(path);
        const PcmLayout layout = parseWave(bytes);
        return convertWave(bytes, layout, {kMixChannelsPerFrame, kMixRate});
    } catch (const WaveFormatError& e) {
        throw WaveMixError(e.what());
    } catch (const std::bad_alloc&) {
        throw WaveMixError("Not enough memory to load the wave file");
    }
}

} // namespace


struct WaveMixer::Impl {
    enum class Loading { Loading, Ready, Failed };
    struct WaveRecord {
        std::unique_ptr<LoadedWave> wave;
        Loading loading = Loading::Ready;
        std::string error;
        // Tells the loader's result for this record from a result for a
        // later record at the same address.
        std::uint64_t serial = 0;
    };
    struct LoadJob {
        MixWave* wave;
        std::uint64_t serial;
        std::string path;
    };

    // The mixer's one lock. It guards everything below, the callback's
    // mixing and the threads' hand-overs. Nothing holds it across a call
    // that can wait.
    mutable std::mutex mutex;
    // Wakes the device thread: news for the device's life, or the end.
    std::condition_variable deviceNews;
    // Wakes the loader thread: a job, or the end.
    std::condition_variable loaderNews;
    // Wakes a caller that waits: the first open's outcome, the loads done,
    // the threads ended.
    std::condition_variable results;

    DeviceLife life;
    MixerCore core;
    WaitingPlays waiting;
    // Every wave loaded, or being loaded, and not yet released.
    std::unordered_map<const MixWave*, WaveRecord> waves;
    std::uint64_t nextSerial = 1;
    std::deque<LoadJob> loads;
    bool loaderBusy = false;
    // Queue storage made ready outside the lock, used when the core's own
    // runs out.
    std::unique_ptr<PlayNodeBlock> spareNodes;

    // The open device, set and cleared by the device thread; the callback
    // runs only while it is set.
    SDL_AudioDeviceID device = 0;
    // Set by the callback when SDL gave the device up.
    bool lostSeen = false;
    // When the callback last ran, or the device opened.
    Time lastMix{};
    // Why the first open failed, for the start-up.
    std::string openError;
    bool quitting = false;
    int threadsRunning = 0;

    // Only the device thread touches these. `driver` is SDL's audio driver
    // at the first start. A look for a lost device tries that driver alone:
    // the others may not be what the player uses, and a missing sound
    // server would make SDL fall back to ALSA, which writes its failures to
    // standard error. A machine with ALSA alone keeps ALSA.
    bool audioStarted = false;
    std::string driver;

    static void SDLCALL fillOutput(void* userdata, Uint8* stream, int len)
    {
        Impl& impl = *static_cast<Impl*>(userdata);
        SDL_AudioDeviceID device;
        {
            std::lock_guard<std::mutex> lock(impl.mutex);
            const Time t = now();
            // The server stood still for a while: what was queued before
            // that would now come late.
            if (t - impl.lastMix > kStalledAfter)
                impl.dropQueues();
            impl.lastMix = t;
            impl.core.mix(reinterpret_cast<std::int16_t*>(stream),
                          static_cast<std::size_t>(len) / (kMixChannelsPerFrame * sizeof(std::int16_t)));
            device = impl.lostSeen ? 0 : impl.device;
        }
        // SDL goes on calling back, for no one, after it has given a device
        // up. (A close on purpose pauses the device first, so it never gets
        // here.) The status is a plain flag, so this is the earliest and
        // cheapest place to see a loss.
        if (!device || SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
            return;
        std::lock_guard<std::mutex> lock(impl.mutex);
        impl.lostSeen = true;
        impl.life.lossSeen();
        // Sounds queued for it are not played late, when one is found again.
        impl.dropQueues();
        impl.deviceNews.notify_one();
    }

    void dropQueues()
    {
        const std::uint8_t channels = core.openChannels();
        core.setOpenChannels(0);
        core.setOpenChannels(channels);
    }

    std::uint64_t longestQueue() const
    {
        std::uint64_t queued = 0;
        for (int channel = 0; channel < MixerCore::kChannels; ++channel)
            queued = std::max(queued, core.framesQueued(channel));
        return queued;
    }

    // Under the lock: whether a sound queued now is heard now.
    bool deviceTakesSound(Time t) const
    {
        if (!life.activated())
            return true;
        return life.state(t) == DeviceLife::State::Open && device && !lostSeen && t - lastMix <= kStalledAfter;
    }

    // Under the lock: the waiting sounds that can be queued now go to the
    // core, those that waited too long are forgotten.
    void flushWaiting(Time t)
    {
        const bool takes = deviceTakesSound(t);
        waiting.flush(
            t, life.activated(),
            [&](const WaitingPlay& p) {
                const auto it = waves.find(p.wave);
                if (it == waves.end() || it->second.loading == Loading::Failed)
                    return WaitingPlays::Verdict::Drop;
                return takes && it->second.loading == Loading::Ready ? WaitingPlays::Verdict::Play
                                                                      : WaitingPlays::Verdict::Wait;
            },
            [&](const WaitingPlay& p) { queue(p.channel, *p.wave, p.loops); });
    }

    void queue(int channel, MixWave& wave, std::uint16_t loops)
    {
        if (!core.hasSpareNode() && spareNodes)
            core.addNodes(std::move(spareNodes));
        // False means nothing was queued: the channel was closed after the
        // sound was asked for, or no queue storage was left. The sound is
        // then dropped, like one that waited too long. There is nobody to
        // tell: this also runs on the device and loader threads, and
        // playWave has already checked the channel for its caller.
        core.play(channel, wave, loops);
    }

    // Outside the lock: spare queue storage for the next hand-over, given
    // to the mixer under the lock if it has none.
    void offerSpareNodes(std::unique_ptr<PlayNodeBlock>& block)
    {
        if (!spareNodes)
            spareNodes = std::move(block);
    }

    // On the device thread, without the lock. Returns the opened device, or 0.
    SDL_AudioDeviceID openDevice(bool afresh, std::string& error)
    {
        error = deviceWillNotOpen();
        if (!audioStarted) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                error = kNoDevices;
                return 0;
            }
            if (SDL_GetNumAudioDevices(0) <= 0) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                error = kNoDevices;
                return 0;
            }
            audioStarted = true;
            if (const char* current = SDL_GetCurrentAudioDriver())
                driver = current;
        } else if (afresh) {
            // A sound server that went away, or an unplugged device, stops
            // the device for good. A server that restarted is only found by
            // starting SDL's audio anew.
            SDL_AudioQuit();
            if (SDL_AudioInit(driver.c_str()) != 0)
                return 0;
        } else if (!SDL_GetCurrentAudioDriver() && SDL_AudioInit(driver.c_str()) != 0) {
            // A look that found no driver left SDL's audio stopped.
            return 0;
        }
        SDL_AudioSpec want{};
        want.freq = kMixRate;
        want.format = AUDIO_S16SYS;
        want.channels = kMixChannelsPerFrame;
        want.samples = kDeviceBufferFrames;
        want.callback = fillOutput;
        want.userdata = this;
        // No changes allowed: SDL converts for the hardware, so the callback
        // always gets exactly our format. SDL's PulseAudio driver waits in
        // here until the server has started the stream, however long the
        // server hangs. Only this thread waits with it.
        return SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    }

    void runDevice()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!quitting) {
            const DeviceLife::Action action = life.next(now(), longestQueue());
            switch (action) {
            case DeviceLife::Action::None:
                if (const std::optional<Time> at = life.nextCheck())
                    deviceNews.wait_until(lock, timePoint(*at));
                else
                    deviceNews.wait(lock);
                break;
            case DeviceLife::Action::Open:
            case DeviceLife::Action::LookAgain: {
                lock.unlock();
                std::string error;
                const SDL_AudioDeviceID opened = openDevice(action == DeviceLife::Action::LookAgain, error);
                auto block = std::make_unique<PlayNodeBlock>();
                lock.lock();
                const bool first = life.firstOpen() == DeviceLife::FirstOpen::Pending;
                const Time t = now();
                offerSpareNodes(block);
                if (opened) {
                    device = opened;
                    lostSeen = false;
                    lastMix = t;
                } else if (first) {
                    openError = error;
                }
                life.opened(opened != 0, t);
                flushWaiting(t);
                if (first)
                    results.notify_all();
                if (opened) {
                    lock.unlock();
                    SDL_PauseAudioDevice(opened, 0);
                    lock.lock();
                }
                break;
            }
            case DeviceLife::Action::Close:
                closeDevice(lock);
                life.closed(now());
                break;
            }
        }
        closeDevice(lock);
        if (audioStarted) {
            lock.unlock();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            lock.lock();
        }
        --threadsRunning;
        results.notify_all();
    }

    // On the device thread: SDL's close waits for SDL's audio thread, which
    // waits on a server that hangs.
    void closeDevice(std::unique_lock<std::mutex>& lock)
    {
        const SDL_AudioDeviceID closing = device;
        device = 0;
        if (!closing)
            return;
        lock.unlock();
        SDL_CloseAudioDevice(closing);
        lock.lock();
    }

    void runLoader()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!quitting) {
            if (loads.empty()) {
                results.notify_all();
                loaderNews.wait(lock);
                continue;
            }
            const LoadJob job = std::move(loads.front());
            loads.pop_front();
            loaderBusy = true;
            lock.unlock();
            std::vector<std::int16_t> samples;
            std::string error;
            try {
                samples = convertedWave(job.path);
            } catch (const WaveMixError& e) {
                error = e.what();
            }
            auto block = std::make_unique<PlayNodeBlock>();
            // If the record went meanwhile, its samples are freed after the
            // lock.
            std::vector<std::int16_t> unused;
            lock.lock();
            loaderBusy = false;
            offerSpareNodes(block);
            const auto it = waves.find(job.wave);
            if (it == waves.end() || it->second.serial != job.serial) {
                unused = std::move(samples);
                continue;
            }
            WaveRecord& record = it->second;
            record.wave->samples = std::move(samples);
            record.loading = error.empty() ? Loading::Ready : Loading::Failed;
            record.error = error;
            flushWaiting(now());
        }
        --threadsRunning;
        results.notify_all();
    }

    WaveRecord& known(WaveHandle wave)
    {
        const auto it = waves.find(wave);
        if (!wave || it == waves.end())
            invalidPointer();
        return it->second;
    }

    WaveHandle keep(std::unique_ptr<LoadedWave> wave, Loading loading)
    {
        const WaveHandle handle = wave.get();
        WaveRecord record{std::move(wave), loading, {}, nextSerial++};
        waves.emplace(handle, std::move(record));
        return handle;
    }
};

struct WaveMixer::Threads {
    std::thread device;
    std::thread loader;
};

WaveMixer::WaveMixer() : WaveMixer(StreamLabels{}) {}

WaveMixer::WaveMixer(const StreamLabels& labels) : impl_(std::make_shared<Impl>()), threads_(std::make_unique<Threads>())
{
    // SDL reads these when the device opens. Without a name, a volume
    // control would list an anonymous "Audio Stream".
    if (!labels.appName.empty()) {
        SDL_SetHint(SDL_HINT_APP_NAME, labels.appName.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, labels.appName.c_str());
    }
    if (!labels.streamName.empty()) {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, labels.streamName.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
        // SDL's PulseAudio driver, which it also uses for PipeWire's
        // PulseAudio server, passes on neither the role nor an icon.
        // libpulse takes its client's properties from the environment when
        // SDL's audio starts. A player's own choice stays.
        offerToLibraries("PULSE_PROP_media.role", "game");
    }
    if (!labels.iconName.empty())
        offerToLibraries("PULSE_PROP_application.icon_name", labels.iconName);
    // A Qt program never reads SDL's events, so SDL must not take over
    // SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Each thread keeps the mixer's state alive for as long as it runs,
    // which may be past the mixer's end when an SDL call holds it.
    impl_->threadsRunning = 2;
    std::shared_ptr<Impl> forDevice = impl_, forLoader = impl_;
    threads_->device = std::thread([impl = std::move(forDevice)] { impl->runDevice(); });
    threads_->loader = std::thread([impl = std::move(forLoader)] { impl->runLoader(); });
}

WaveMixer::~WaveMixer()
{
    bool ended;
    {
        std::unique_lock<std::mutex> lock(impl_->mutex);
        impl_->quitting = true;
        impl_->core.setOpenChannels(0);
        impl_->deviceNews.notify_all();
        impl_->loaderNews.notify_all();
        ended = impl_->results.wait_for(lock, kMostWaitAtEnd, [this] { return impl_->threadsRunning == 0; });
    }
    for (std::thread* t : {&threads_->device, &threads_->loader}) {
        if (ended)
            t->join();
        else
            t->detach();
    }
}

void WaveMixer::setActivated(bool on)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->life.setActivated(on, now());
    if (on)
        impl_->openError.clear();
    impl_->deviceNews.notify_one();
}

bool WaveMixer::isActivated() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->life.activated();
}

bool WaveMixer::waitForDevice(std::chrono::milliseconds most)
{
    std::unique_lock<std::mutex> lock(impl_->mutex);
    if (!impl_->life.activated())
        return false;
    impl_->results.wait_for(lock, most,
                            [this] { return impl_->life.firstOpen() != DeviceLife::FirstOpen::Pending; });
    switch (impl_->life.firstOpen()) {
    case DeviceLife::FirstOpen::Opened:
        return true;
    case DeviceLife::FirstOpen::Failed:
        throw WaveMixError(impl_->openError.empty() ? deviceWillNotOpen() : impl_->openError);
    default:
        return false;
    }
}

bool WaveMixer::isOutputRunning() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->life.activated() && impl_->deviceTakesSound(now());
}

void WaveMixer::setRestTime(std::optional<std::chrono::milliseconds> rest)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->life.setRestTime(rest, now());
    impl_->deviceNews.notify_one();
}

void WaveMixer::wake() noexcept
{
    try {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->life.soundMayCome(now());
        impl_->deviceNews.notify_one();
    } catch (...) {
        // A mutex that cannot be taken leaves the device as it is.
    }
}

void WaveMixer::setChannels(std::uint8_t mask)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->core.setOpenChannels(mask);
}

std::uint8_t WaveMixer::channels() const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->core.openChannels();
}

WaveHandle WaveMixer::loadWaveFile(const std::string& path)
{
    auto wave = std::make_unique<LoadedWave>();
    wave->samples = convertedWave(path);
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->keep(std::move(wave), Impl::Loading::Ready);
}

WaveHandle WaveMixer::loadWaveFileInBackground(const std::string& path)
{
    auto wave = std::make_unique<LoadedWave>();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const WaveHandle handle = impl_->keep(std::move(wave), Impl::Loading::Loading);
    impl_->loads.push_back({handle, impl_->waves.at(handle).serial, path});
    impl_->loaderNews.notify_one();
    return handle;
}

bool WaveMixer::waitForLoads(std::chrono::milliseconds most)
{
    std::unique_lock<std::mutex> lock(impl_->mutex);
    return impl_->results.wait_for(lock, most, [this] { return impl_->loads.empty() && !impl_->loaderBusy; });
}

void WaveMixer::playWave(int channel, WaveHandle wave, std::uint16_t loops)
{
    auto block = std::make_unique<PlayNodeBlock>();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl::WaveRecord& record = impl_->known(wave);
    if (channel < 0 || channel >= MixerCore::kChannels)
        throw WaveMixError("Invalid channel number " + std::to_string(channel));
    if (!impl_->core.isOpen(channel))
        throw WaveMixError("Channel " + std::to_string(channel) + " is not open");
    if (record.loading == Impl::Loading::Failed)
        throw WaveMixError(record.error);

    impl_->offerSpareNodes(block);
    const Time t = now();
    impl_->life.soundMayCome(t);
    impl_->deviceNews.notify_one();
    impl_->waiting.add({channel, wave, loops, t});
    impl_->flushWaiting(t);
}

void WaveMixer::releaseWave(WaveHandle wave)
{
    std::unique_ptr<LoadedWave> freed;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl::WaveRecord& record = impl_->known(wave);
    impl_->core.remove(*record.wave);
    impl_->waiting.remove(wave);
    // Freed after the lock: the callback no longer reaches it.
    freed = std::move(record.wave);
    impl_->waves.erase(wave);
}

bool WaveMixer::isWaveInUse(WaveHandle wave) const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const auto it = impl_->waves.find(wave);
    if (it == impl_->waves.end())
        return false;
    // A sound that waited too long for the device is no longer waiting.
    impl_->flushWaiting(now());
    return it->second.wave->instances > 0 || impl_->waiting.has(wave);
}

std::uint64_t WaveMixer::framesQueued(int channel)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Sounds that waited too long for the device no longer count.
    impl_->flushWaiting(now());
    return impl_->core.framesQueued(channel);
}

void WaveMixer::pullFrames(std::int16_t* out, std::size_t frames)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->core.mix(out, frames);
}

} // namespace darken
