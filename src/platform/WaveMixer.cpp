#include "platform/WaveMixer.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <SDL.h>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <sys/eventfd.h>
#include <unistd.h>
#include <unordered_map>

#include "platform_base/MixerCore.h"
#include "platform_base/WaveConversion.h"
#include "platform_base/WaveFile.h"

namespace {

constexpr int kDeviceBufferFrames = 512;

// We always open the system's default output device, which we count as
// device 0; that index is the number reported when it cannot be opened.
constexpr int kDefaultDeviceNumber = 0;

[[noreturn]] void invalidPointer()
{
    throw WaveMixError("The given pointer was not valid");
}

[[noreturn]] void deviceWillNotOpen()
{
    throw WaveMixError("Failed to open waveform output device #" + std::to_string(kDefaultDeviceNumber));
}

// Keeps the device's callback out while the queues change. Without an open
// device nothing else touches them.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device)
    {
        if (device_)
            SDL_LockAudioDevice(device_);
    }
    ~DeviceLock()
    {
        if (device_)
            SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};

} // namespace

struct WaveMixer::Impl {
    // Closed: not activated; nothing looks for it.
    // Open: SDL's audio thread is calling back. Resting: activated, but
    // closed after its rest time with nothing to play; the next sound, or
    // word of one, opens it. Lost: SDL gave the device up while it was
    // open; it is looked for again once a second.
    enum class Device { Closed, Open, Resting, Lost };

    explicit Impl(std::string soundDriver) : driver(std::move(soundDriver))
    {
        // Only a thread with an event loop can look for a device in the
        // background; the game's always has one.
        if (!QCoreApplication::instance())
            return;
        wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (wakeFd < 0)
            return;
        lossNotifier = std::make_unique<QSocketNotifier>(wakeFd, QSocketNotifier::Read);
        QObject::connect(lossNotifier.get(), &QSocketNotifier::activated, lossNotifier.get(), [this] {
            std::uint64_t count;
            const ssize_t ignored = read(wakeFd, &count, sizeof count);
            (void)ignored;
            noticeLoss();
        });
        probeTimer = std::make_unique<QTimer>();
        probeTimer->setInterval(kProbeIntervalMs);
        QObject::connect(probeTimer.get(), &QTimer::timeout, probeTimer.get(), [this] { probe(); });
        restTimer = std::make_unique<QTimer>();
        restTimer->setSingleShot(true);
        QObject::connect(restTimer.get(), &QTimer::timeout, restTimer.get(), [this] { restIfSilent(); });
    }

    ~Impl()
    {
        // The notifier goes before its descriptor.
        lossNotifier.reset();
        if (wakeFd >= 0)
            ::close(wakeFd);
    }

    static constexpr int kProbeIntervalMs = 1000;

    // What setActivated asked for; the device may be lost while it holds.
    bool activated = false;
    Device state = Device::Closed;
    // Read by the callback, which runs only while it is set.
    std::atomic<SDL_AudioDeviceID> device{0};
    // SDL's driver at start-up. A probe tries it alone: the others may not
    // be what the player uses (a missing sound server would make SDL fall
    // back to ALSA, which writes its failures to standard error), and a
    // machine with ALSA alone keeps it.
    const std::string driver;
    // Set by the callback when SDL has given the device up.
    std::atomic<bool> lost{false};
    int wakeFd = -1;
    std::unique_ptr<QSocketNotifier> lossNotifier;
    std::unique_ptr<QTimer> probeTimer;
    // How long an open device may have nothing to play before it rests;
    // none: it stays open. Counted by restTimer, from the last sound queued
    // or the last word of one coming.
    std::optional<std::chrono::milliseconds> restTime;
    std::unique_ptr<QTimer> restTimer;
    MixerCore core;
    // Queue storage made ready outside the device lock, used when the
    // mixer's own runs out.
    std::unique_ptr<PlayNodeBlock> spareNodes;
    // Every wave loaded and not yet released; only this thread touches it.
    std::unordered_map<const MixWave*, std::unique_ptr<MixWave>> waves;

    static void SDLCALL fillOutput(void* userdata, Uint8* stream, int len)
    {
        Impl& impl = *static_cast<Impl*>(userdata);
        impl.core.mix(reinterpret_cast<std::int16_t*>(stream),
                      static_cast<std::size_t>(len) / (kMixChannelsPerFrame * sizeof(std::int16_t)));
        // SDL goes on calling back, for no one, once it has given a device
        // up (a close on purpose pauses it first, so never gets here), and
        // the status is a plain flag: this is the earliest and cheapest
        // place to see a loss. One wake-up per loss, without allocating.
        if (SDL_GetAudioDeviceStatus(impl.device) == SDL_AUDIO_STOPPED && !impl.lost.exchange(true) &&
            impl.wakeFd >= 0) {
            const std::uint64_t one = 1;
            const ssize_t ignored = write(impl.wakeFd, &one, sizeof one);
            (void)ignored;
        }
    }

    bool open()
    {
        // A probe that found no driver left SDL's audio stopped.
        if (!SDL_GetCurrentAudioDriver() && SDL_AudioInit(driver.c_str()) != 0)
            return false;
        SDL_AudioSpec want{};
        want.freq = kMixRate;
        want.format = AUDIO_S16SYS;
        want.channels = kMixChannelsPerFrame;
        want.samples = kDeviceBufferFrames;
        want.callback = fillOutput;
        want.userdata = this;
        // No changes allowed: SDL converts for the hardware, the callback
        // always gets exactly our format.
        // FIXME: SDL's PulseAudio driver waits in here until the server has
        // started the stream, and PipeWire's PulseAudio server starts none
        // while its session manager (WirePlumber) is not running: the
        // event loop then waits with it. Opening on a thread of its own
        // would need a way to give up on an open that never returns.
        const SDL_AudioDeviceID opened = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (!opened)
            return false;
        lost = false;
        device = opened;
        state = Device::Open;
        SDL_PauseAudioDevice(opened, 0);
        countRestFromNow();
        return true;
    }

    void close(Device next)
    {
        if (device)
            SDL_CloseAudioDevice(device);
        device = 0;
        state = next;
        if (probeTimer && next != Device::Lost)
            probeTimer->stop();
        if (restTimer)
            restTimer->stop();
    }

    void countRestFromNow()
    {
        if (restTimer && restTime && state == Device::Open)
            restTimer->start(*restTime);
    }

    // The rest time has passed since the last sound was queued: the device
    // rests once what is queued has been mixed, and a rest time after it.
    void restIfSilent()
    {
        if (state != Device::Open)
            return;
        std::uint64_t queued = 0;
        {
            DeviceLock lock(device);
            for (int channel = 0; channel < MixerCore::kChannels; ++channel)
                queued = std::max(queued, core.framesQueued(channel));
        }
        if (queued == 0) {
            close(Device::Resting);
            return;
        }
        const auto left = queued == MixerCore::kEndlessFrames
                              ? std::chrono::milliseconds::zero()
                              : std::chrono::milliseconds(queued * 1000 / kMixRate + 1);
        restTimer->start(left + *restTime);
    }

    // A device that rests opens for the sound that may come. One that will
    // not (another program holds it, the sound server is away) stays at
    // rest, and the next sound or word of one tries again; SDL's
    // PulseAudio driver connects afresh for each open, so a server that
    // restarted meanwhile is found so.
    bool wakeFromRest()
    {
        if (state != Device::Resting)
            return state == Device::Open;
        return open();
    }

    // What was queued for a lost device is not played late, when one is
    // found again.
    void dropQueues()
    {
        const std::uint8_t channels = core.openChannels();
        core.setOpenChannels(0);
        core.setOpenChannels(channels);
    }

    // On the mixer's thread, as soon as the callback has told; also before
    // the queues are used, should its word still be on the way.
    void noticeLoss()
    {
        if (state != Device::Open || !lost)
            return;
        // SDL's thread would go on waking for a device that is gone.
        close(Device::Lost);
        dropQueues();
        if (probeTimer)
            probeTimer->start();
    }

    // A sound server that went away, or an unplugged device, stops the
    // device for good, and a server that restarted is only found by
    // starting SDL's audio anew. So the sound is back within a second of
    // the server, before the next cut.
    void probe()
    {
        if (state != Device::Lost) {
            probeTimer->stop();
            return;
        }
        SDL_AudioQuit();
        // Sounds played meanwhile waited for no one; dropped before the
        // callback can start on them.
        dropQueues();
        if (open())
            probeTimer->stop();
    }

    MixWave& known(WaveHandle wave)
    {
        const auto it = waves.find(wave);
        if (!wave || it == waves.end())
            invalidPointer();
        return *it->second;
    }
};

WaveMixer::WaveMixer() : WaveMixer(StreamLabels{}) {}

WaveMixer::WaveMixer(const StreamLabels& labels)
{
    // Read when the device is opened; unnamed, a volume control would list
    // an anonymous "Audio Stream".
    if (!labels.appName.empty()) {
        SDL_SetHint(SDL_HINT_APP_NAME, labels.appName.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, labels.appName.c_str());
    }
    if (!labels.streamName.empty()) {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, labels.streamName.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
        // SDL's PulseAudio driver, which it also uses for PipeWire's
        // PulseAudio server, passes neither the role nor an icon on;
        // libpulse takes its client's properties from the environment
        // when SDL's audio starts. A player's own choice stays.
        setenv("PULSE_PROP_media.role", "game", 0);
    }
    if (!labels.iconName.empty())
        setenv("PULSE_PROP_application.icon_name", labels.iconName.c_str(), 0);
    // A Qt program never reads SDL's events, so SDL must not take over
    // SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw WaveMixError("No wave output devices available");
    if (SDL_GetNumAudioDevices(0) <= 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw WaveMixError("No wave output devices available");
    }
    try {
        impl_ = std::make_unique<Impl>(SDL_GetCurrentAudioDriver());
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw;
    }
}

WaveMixer::~WaveMixer()
{
    // The callback must be gone before the queues and waves it reads.
    impl_->close(Impl::Device::Closed);
    impl_->core.setOpenChannels(0);
    impl_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WaveMixer::setActivated(bool on)
{
    if (on == isActivated())
        return;
    if (!on) {
        impl_->close(Impl::Device::Closed);
        impl_->activated = false;
        return;
    }
    if (!impl_->open())
        deviceWillNotOpen();
    impl_->activated = true;
}

bool WaveMixer::isActivated() const
{
    return impl_->activated;
}

bool WaveMixer::isOutputRunning() const
{
    return impl_->state == Impl::Device::Open &&
           SDL_GetAudioDeviceStatus(impl_->device) == SDL_AUDIO_PLAYING;
}

void WaveMixer::setRestTime(std::optional<std::chrono::milliseconds> rest)
{
    impl_->restTime = rest;
    if (!rest && impl_->restTimer)
        impl_->restTimer->stop();
    impl_->countRestFromNow();
}

void WaveMixer::wake() noexcept
{
    impl_->noticeLoss();
    if (impl_->state == Impl::Device::Resting)
        impl_->wakeFromRest();
    else
        impl_->countRestFromNow();
}

void WaveMixer::setChannels(std::uint8_t mask)
{
    DeviceLock lock(impl_->device);
    impl_->core.setOpenChannels(mask);
}

std::uint8_t WaveMixer::channels() const
{
    return impl_->core.openChannels();
}

WaveHandle WaveMixer::loadWaveFile(const std::string& path)
{
    try {
        const std::vector<std::uint8_t> bytes = readWaveFile(path);
        const PcmLayout layout = parseWave(bytes);
        auto wave = std::make_unique<MixWave>();
        wave->samples = convertWave(bytes, layout, {kMixChannelsPerFrame, kMixRate});
        MixWave* handle = wave.get();
        impl_->waves.emplace(handle, std::move(wave));
        return handle;
    } catch (const WaveFormatError& e) {
        throw WaveMixError(e.what());
    } catch (const std::bad_alloc&) {
        throw WaveMixError("Not enough memory to load the wave file");
    }
}

void WaveMixer::playWave(int channel, WaveHandle wave, std::uint16_t loops)
{
    MixWave& mixWave = impl_->known(wave);
    if (channel < 0 || channel >= MixerCore::kChannels)
        throw WaveMixError("Invalid channel number " + std::to_string(channel));
    if (!impl_->core.isOpen(channel))
        throw WaveMixError("Channel " + std::to_string(channel) + " is not open");

    if (!impl_->spareNodes)
        impl_->spareNodes = std::make_unique<PlayNodeBlock>();
    impl_->noticeLoss();
    // Nothing is queued while the device rests; queued for a device that
    // will not open, the sound would come late, when another opens it.
    if (impl_->state == Impl::Device::Resting && !impl_->wakeFromRest())
        deviceWillNotOpen();
    {
        DeviceLock lock(impl_->device);
        if (!impl_->core.hasSpareNode())
            impl_->core.addNodes(std::move(impl_->spareNodes));
        impl_->core.play(channel, mixWave, loops);
    }
    impl_->countRestFromNow();
}

void WaveMixer::releaseWave(WaveHandle wave)
{
    MixWave& mixWave = impl_->known(wave);
    {
        DeviceLock lock(impl_->device);
        impl_->core.remove(mixWave);
    }
    // Freed outside the lock: the callback no longer reaches it.
    impl_->waves.erase(wave);
}

bool WaveMixer::isWaveInUse(WaveHandle wave) const
{
    const auto it = impl_->waves.find(wave);
    if (it == impl_->waves.end())
        return false;
    DeviceLock lock(impl_->device);
    return it->second->instances > 0;
}

std::uint64_t WaveMixer::framesQueued(int channel)
{
    impl_->noticeLoss();
    DeviceLock lock(impl_->device);
    return impl_->core.framesQueued(channel);
}

void WaveMixer::pullFrames(std::int16_t* out, std::size_t frames)
{
    DeviceLock lock(impl_->device);
    impl_->core.mix(out, frames);
}
