// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/device/WaveMixer.h"

#include <QLoggingCategory>
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

#include "audio/device/LoadedWave.h"
#include "audio/device/ServerLabels.h"
#include "audio/device/WaveMixerProbe.h"
#include "audio/CallbackMixer.h"
#include "audio/DeviceLife.h"
#include "audio/LoadQueue.h"
#include "audio/MixerFeed.h"
#include "audio/WaitingPlays.h"
#include "audio/WaveConversion.h"
#include "audio/WaveFile.h"
#include "audio/WaveRegistry.h"

namespace darken {

static_assert(WaveMixer::kRate == kMixRate);
static_assert(WaveMixer::kOpenHangsAfter == DeviceLife::kOpenHangsAfter);

namespace {

// Off unless QT_LOGGING_RULES turns it on: what the device did.
Q_LOGGING_CATEGORY(audioLog, "samurai-darken.audio", QtWarningMsg)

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

using Time = DeviceLife::Time;

constexpr Time kRingRetry = std::chrono::milliseconds(10);

Time steadyNow()
{
    return std::chrono::steady_clock::now().time_since_epoch();
}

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

// Wakes the device thread. A semaphore, because the audio callback posts it
// too, and a post never waits.
class DeviceNews {
public:
    DeviceNews() : sem_(SDL_CreateSemaphore(0)) {}
    ~DeviceNews()
    {
        if (sem_)
            SDL_DestroySemaphore(sem_);
    }
    DeviceNews(const DeviceNews&) = delete;
    DeviceNews& operator=(const DeviceNews&) = delete;

    void post() noexcept
    {
        if (sem_)
            SDL_SemPost(sem_);
    }
    // Waits for news, or until `within` has passed; then takes every post
    // that came meanwhile.
    void wait(std::optional<Time> within)
    {
        if (!sem_) {
            // Without a semaphore, look again every tick.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        if (within) {
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(std::max(*within, Time::zero())).count();
            SDL_SemWaitTimeout(sem_, static_cast<Uint32>(std::min<std::int64_t>(ms, SDL_MUTEX_MAXWAIT - 1)));
        } else {
            SDL_SemWait(sem_);
        }
        while (SDL_SemTryWait(sem_) == 0) {
        }
    }

private:
    SDL_sem* sem_;
};

} // namespace

// The mixer's state, shared by the calling thread, the device thread and
// the loader thread under `mutex`. The audio callback takes no lock: it
// reaches only `callback` and the atomics.
struct WaveMixer::Impl {
    using Registry = WaveRegistry<LoadedWave>;
    using Loading = Registry::Loading;

    // Guards everything below that is not atomic. Nothing holds it across
    // a call that can wait.
    mutable std::mutex mutex;
    // Wakes a caller that waits: the first open's outcome, the threads
    // ended.
    std::condition_variable results;
    DeviceNews deviceNews;

    std::function<Time()> clock = steadyNow;
    bool ownClock = false;

    DeviceLife life;
    WaitingPlays waiting;
    // Declared before the callback's side, whose end may still apply
    // commands that point at these waves.
    Registry waves;
    CallbackMixer callback;
    MixerFeed feed{callback};
    LoadQueue loads;

    // The open device, set and cleared by the device thread. The callback
    // looks for a loss only while it is set.
    std::atomic<SDL_AudioDeviceID> device{0};
    // Set by the callback when SDL gave the device up.
    std::atomic<bool> lostSeen{false};
    bool lossTold = false;
    // Why the first open failed, for the start-up.
    std::string openError;
    bool quitting = false;
    int threadsRunning = 0;
    int opensTried = 0;

    // Only the device thread touches these. `driver` is SDL's audio driver
    // at the first start. A look for a lost device tries that driver alone:
    // the others may not be what the player uses, and a missing sound
    // server would make SDL fall back to ALSA, which writes its failures to
    // standard error. A machine with ALSA alone keeps ALSA.
    bool audioStarted = false;
    std::string driver;
    std::optional<DeviceLife::State> stateLogged;

    Time now() const { return clock(); }

    static void SDLCALL fillOutput(void* userdata, Uint8* stream, int len)
    {
        Impl& impl = *static_cast<Impl*>(userdata);
        impl.callback.render(reinterpret_cast<std::int16_t*>(stream),
                             static_cast<std::size_t>(len) / (kMixChannelsPerFrame * sizeof(std::int16_t)),
                             impl.now());
        // SDL goes on calling back, for no one, after it has given a device
        // up. (A close on purpose clears `device` first, so it never gets
        // here.) The status is a plain flag, so this is the earliest and
        // cheapest place to see a loss.
        const SDL_AudioDeviceID device = impl.device.load(std::memory_order_acquire);
        if (!device || impl.lostSeen.load(std::memory_order_acquire) ||
            SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED)
            return;
        impl.lostSeen.store(true, std::memory_order_release);
        // Sounds queued for it are not played late, when one is found again.
        impl.callback.dropQueues();
        impl.deviceNews.post();
    }

    // Under the lock: frees what the callback has let go, and hands it the
    // commands that waited for room.
    void tidy()
    {
        feed.flush();
        waves.freeReleased([this](std::uint64_t removal) { return feed.applied(removal); });
    }

    // Under the lock: whether a sound queued now is heard now.
    bool deviceTakesSound(Time t) const
    {
        if (!life.activated())
            return true;
        return life.state(t) == DeviceLife::State::Open && device.load() && !lostSeen.load() &&
               t - callback.lastMix() <= CallbackMixer::kStalledAfter;
    }

    // Under the lock: the waiting sounds that can be queued now go to the
    // callback, those that waited too long are forgotten. A play on a
    // channel closed since it was asked for is dropped by the mixer, like
    // one that waited too long. There is nobody to tell: this also runs on
    // the device and loader threads, and playWave has already checked the
    // channel for its caller.
    void flushWaiting(Time t)
    {
        const bool takes = deviceTakesSound(t);
        waiting.flush(
            t, life.activated(),
            [&](const WaitingPlay& p) {
                const Registry::Record* record = waves.find(p.wave);
                if (!record || record->loading == Loading::Failed)
                    return WaitingPlays::Verdict::Drop;
                return takes && record->loading == Loading::Ready ? WaitingPlays::Verdict::Play
                                                                  : WaitingPlays::Verdict::Wait;
            },
            [&](const WaitingPlay& p) { feed.play(p.channel, *p.wave, p.loops); });
    }

    // Under the lock, on the device thread: a loss the callback saw.
    void takeLossNews()
    {
        if (!lostSeen.load() || lossTold)
            return;
        lossTold = true;
        life.lossSeen();
        qCInfo(audioLog) << "the device was lost";
    }

    void logState(Time t)
    {
        const DeviceLife::State state = life.state(t);
        if (stateLogged == state)
            return;
        stateLogged = state;
        qCInfo(audioLog) << "device:" << toString(state);
    }

    // On the device thread, without the lock. Returns the opened device, or 0.
    SDL_AudioDeviceID openDevice(bool afresh, std::string& error)
    {
        error = deviceWillNotOpen();
        if (!audioStarted) {
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
                qCInfo(audioLog) << "SDL's audio did not start:" << SDL_GetError();
                error = kNoDevices;
                return 0;
            }
            if (SDL_GetNumAudioDevices(0) <= 0) {
                qCInfo(audioLog) << "no output device with driver" << SDL_GetCurrentAudioDriver();
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                error = kNoDevices;
                return 0;
            }
            audioStarted = true;
            if (const char* current = SDL_GetCurrentAudioDriver())
                driver = current;
            qCInfo(audioLog) << "audio driver:" << driver.c_str();
        } else if (afresh) {
            // A sound server that went away, or an unplugged device, stops
            // the device for good. A server that restarted is only found by
            // starting SDL's audio anew.
            qCInfo(audioLog) << "looking for the device again with driver" << driver.c_str();
            SDL_AudioQuit();
            if (SDL_AudioInit(driver.c_str()) != 0) {
                qCInfo(audioLog) << "the driver did not start:" << SDL_GetError();
                return 0;
            }
        } else if (!SDL_GetCurrentAudioDriver() && SDL_AudioInit(driver.c_str()) != 0) {
            // A look that found no driver left SDL's audio stopped.
            qCInfo(audioLog) << "the driver did not start:" << SDL_GetError();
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
        // server hangs. Only this thread waits with it. The device starts
        // paused, so the callback does not run before unpause().
        qCInfo(audioLog) << "opening the device";
        const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (opened)
            qCInfo(audioLog) << "the device opened";
        else
            qCInfo(audioLog) << "the device did not open:" << SDL_GetError();
        return opened;
    }

    void runDevice()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (!quitting) {
            tidy();
            takeLossNews();
            const Time t = now();
            const DeviceLife::Action action = life.next(t, feed.longestQueue());
            logState(t);
            switch (action) {
            case DeviceLife::Action::None: {
                const std::optional<Time> at = life.nextCheck();
                std::optional<Time> within = at && !ownClock ? std::optional<Time>(*at - t) : std::nullopt;
                // Commands that found the ring full go on within a tick,
                // even when nobody calls the mixer meanwhile.
                if (feed.hasWaiting())
                    within = std::min(within.value_or(kRingRetry), kRingRetry);
                lock.unlock();
                deviceNews.wait(within);
                lock.lock();
                break;
            }
            case DeviceLife::Action::Open:
            case DeviceLife::Action::LookAgain:
                openAndStart(lock, action == DeviceLife::Action::LookAgain);
                break;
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

    void openAndStart(std::unique_lock<std::mutex>& lock, bool afresh)
    {
        lock.unlock();
        std::string error;
        const SDL_AudioDeviceID opened = openDevice(afresh, error);
        lock.lock();
        ++opensTried;
        const bool first = life.firstOpen() == DeviceLife::FirstOpen::Pending;
        const Time t = now();
        if (opened) {
            lostSeen.store(false);
            lossTold = false;
            callback.setLastMix(t);
            // From here the callback is the mixer's one consumer.
            feed.setCallbackRunning(true);
            device.store(opened);
        } else if (first) {
            openError = error;
        }
        life.opened(opened != 0, t);
        flushWaiting(t);
        logState(t);
        results.notify_all();
        if (opened) {
            lock.unlock();
            SDL_PauseAudioDevice(opened, 0);
            lock.lock();
        }
    }

    // On the device thread: SDL's close waits for SDL's audio thread, which
    // waits on a server that hangs. Once it returns, no callback runs, and
    // the commands are applied here again.
    void closeDevice(std::unique_lock<std::mutex>& lock)
    {
        const SDL_AudioDeviceID closing = device.exchange(0);
        if (!closing)
            return;
        lock.unlock();
        SDL_CloseAudioDevice(closing);
        lock.lock();
        feed.setCallbackRunning(false);
        qCInfo(audioLog) << "the device closed";
    }

    void runLoader()
    {
        LoadJob job;
        while (loads.take(job)) {
            std::vector<std::int16_t> samples;
            std::string error;
            try {
                samples = convertedWave(job.path);
            } catch (const WaveMixError& e) {
                error = e.what();
            }
            {
                // If the record went meanwhile, its samples are freed after
                // the lock.
                std::vector<std::int16_t> unused;
                std::lock_guard<std::mutex> lock(mutex);
                Registry::Record* record = waves.find(job.wave);
                if (record && record->serial == job.serial) {
                    record->wave->samples = std::move(samples);
                    record->loading = error.empty() ? Loading::Ready : Loading::Failed;
                    record->error = error;
                    flushWaiting(now());
                } else {
                    unused = std::move(samples);
                }
            }
            loads.finished();
        }
        std::lock_guard<std::mutex> lock(mutex);
        --threadsRunning;
        results.notify_all();
    }

    Registry::Record& known(WaveHandle wave)
    {
        Registry::Record* record = wave ? waves.find(wave) : nullptr;
        if (!record)
            invalidPointer();
        return *record;
    }
};

// The device thread, once started. A loader thread runs only while it has
// jobs, so it is detached: the mixer's end waits for it through
// `threadsRunning`.
struct WaveMixer::Threads {
    std::thread device;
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
    }
    labelStreamForServer(labels);
    // A Qt program never reads SDL's events, so SDL must not take over
    // SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

WaveMixer::~WaveMixer()
{
    std::unique_lock<std::mutex> lock(impl_->mutex);
    impl_->quitting = true;
    impl_->feed.setChannels(0);
    impl_->loads.quit();
    impl_->deviceNews.post();
    const bool ended =
        impl_->results.wait_for(lock, kMostWaitAtEnd, [this] { return impl_->threadsRunning == 0; });
    lock.unlock();
    // A thread that an SDL call or a file still holds keeps the mixer's
    // state alive until it ends.
    if (!threads_->device.joinable())
        return;
    if (ended)
        threads_->device.join();
    else
        threads_->device.detach();
}

void WaveMixer::setActivated(bool on)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->life.setActivated(on, impl_->now());
    if (on)
        impl_->openError.clear();
    if (on && !threads_->device.joinable()) {
        threads_->device = std::thread([impl = impl_] { impl->runDevice(); });
        ++impl_->threadsRunning;
    }
    impl_->deviceNews.post();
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

void WaveMixer::setRestTime(std::optional<std::chrono::milliseconds> rest)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->life.setRestTime(rest, impl_->now());
    impl_->deviceNews.post();
}

void WaveMixer::wake() noexcept
{
    try {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->life.soundMayCome(impl_->now());
        impl_->deviceNews.post();
    } catch (...) {
        // A mutex that cannot be taken leaves the device as it is.
    }
}

void WaveMixer::setChannels(std::uint8_t mask)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->tidy();
    impl_->feed.setChannels(mask);
}

WaveHandle WaveMixer::loadWaveFileInBackground(const std::string& path)
{
    auto wave = std::make_unique<LoadedWave>();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const WaveHandle handle = impl_->waves.keep(std::move(wave), Impl::Loading::Loading);
    if (impl_->loads.add({handle, impl_->waves.find(handle)->serial, path})) {
        try {
            std::thread([impl = impl_] { impl->runLoader(); }).detach();
            ++impl_->threadsRunning;
        } catch (const std::system_error&) {
            impl_->loads.threadFailed();
            impl_->waves.release(handle, 0);
            throw WaveMixError("Cannot start the thread that loads the wave file");
        }
    }
    return handle;
}

bool WaveMixer::waitForLoads(std::chrono::milliseconds most)
{
    return impl_->loads.waitUntilIdle(most);
}

void WaveMixer::playWave(int channel, WaveHandle wave, std::uint16_t loops)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->tidy();
    Impl::Registry::Record& record = impl_->known(wave);
    if (channel < 0 || channel >= MixerCore::kChannels)
        throw WaveMixError("Invalid channel number " + std::to_string(channel));
    if (!impl_->feed.isOpen(channel))
        throw WaveMixError("Channel " + std::to_string(channel) + " is not open");
    if (record.loading == Impl::Loading::Failed)
        throw WaveMixError(record.error);

    const Time t = impl_->now();
    impl_->life.soundMayCome(t);
    impl_->deviceNews.post();
    impl_->waiting.add({channel, wave, loops, t});
    impl_->flushWaiting(t);
}

void WaveMixer::releaseWave(WaveHandle wave)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl::Registry::Record& record = impl_->known(wave);
    const std::uint64_t removal = impl_->feed.remove(*record.wave);
    impl_->waiting.remove(wave);
    impl_->waves.release(wave, removal);
    impl_->tidy();
}

bool WaveMixer::isWaveInUse(WaveHandle wave) const
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->tidy();
    const Impl::Registry::Record* record = impl_->waves.find(wave);
    if (!record)
        return false;
    // A sound that waited too long for the device is no longer waiting.
    impl_->flushWaiting(impl_->now());
    return impl_->feed.isInUse(*record->wave) || impl_->waiting.has(wave);
}

std::uint64_t WaveMixer::framesQueued(int channel)
{
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->tidy();
    // Sounds that waited too long for the device no longer count.
    impl_->flushWaiting(impl_->now());
    return impl_->feed.framesQueued(channel);
}

WaveHandle WaveMixerProbe::loadWaveFile(WaveMixer& mixer, const std::string& path)
{
    auto wave = std::make_unique<LoadedWave>();
    wave->samples = convertedWave(path);
    std::lock_guard<std::mutex> lock(mixer.impl_->mutex);
    return mixer.impl_->waves.keep(std::move(wave), WaveMixer::Impl::Loading::Ready);
}

bool WaveMixerProbe::isOutputRunning(const WaveMixer& mixer)
{
    std::lock_guard<std::mutex> lock(mixer.impl_->mutex);
    return mixer.impl_->life.activated() && mixer.impl_->deviceTakesSound(mixer.impl_->now());
}

std::uint8_t WaveMixerProbe::channels(const WaveMixer& mixer)
{
    std::lock_guard<std::mutex> lock(mixer.impl_->mutex);
    return mixer.impl_->feed.channels();
}

void WaveMixerProbe::pullFrames(WaveMixer& mixer, std::int16_t* out, std::size_t frames)
{
    std::lock_guard<std::mutex> lock(mixer.impl_->mutex);
    if (mixer.impl_->feed.callbackRunning()) {
        std::fill_n(out, frames * kMixChannelsPerFrame, std::int16_t{0});
        return;
    }
    mixer.impl_->feed.flush();
    mixer.impl_->callback.mix(out, frames);
}

int WaveMixerProbe::opensTried(const WaveMixer& mixer)
{
    std::lock_guard<std::mutex> lock(mixer.impl_->mutex);
    return mixer.impl_->opensTried;
}

void WaveMixerProbe::useClock(WaveMixer& mixer, std::function<Time()> now)
{
    std::lock_guard<std::mutex> lock(mixer.impl_->mutex);
    mixer.impl_->clock = std::move(now);
    mixer.impl_->ownClock = true;
}

void WaveMixerProbe::clockMoved(WaveMixer& mixer)
{
    mixer.impl_->deviceNews.post();
}

} // namespace darken
