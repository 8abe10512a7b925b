#include "platform/WaveMixer.h"

#include <SDL.h>
#include <climits>
#include <cstring>
#include <new>
#include <unordered_map>

#include "platform/MixerCore.h"
#include "platform/WaveFile.h"

namespace {

constexpr int kDeviceBufferFrames = 512;

// We always open the system's default output device, which we count as
// device 0; that index is the number reported when it cannot be opened.
constexpr int kDefaultDeviceNumber = 0;

[[noreturn]] void invalidPointer()
{
    throw WaveMixError("The given pointer was not valid");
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

void SDLCALL fillOutput(void* mixer, Uint8* stream, int len)
{
    static_cast<MixerCore*>(mixer)->mix(reinterpret_cast<std::int16_t*>(stream),
                                         static_cast<std::size_t>(len) /
                                             (kMixChannelsPerFrame * sizeof(std::int16_t)));
}

SDL_AudioFormat sdlFormat(std::uint16_t bitsPerSample)
{
    switch (bitsPerSample) {
    case 8:
        return AUDIO_U8;
    case 16:
        return AUDIO_S16LSB;
    default: // 24-bit samples are widened to 32 bits first
        return AUDIO_S32LSB;
    }
}

// SDL has no 24-bit format: each sample becomes the 32-bit sample with the
// same top 24 bits, which SDL then converts as any other.
void widen24To32(const std::uint8_t* from, std::size_t samples, std::uint8_t* to)
{
    for (std::size_t i = 0; i < samples; ++i, from += 3, to += 4) {
        to[0] = 0;
        to[1] = from[0];
        to[2] = from[1];
        to[3] = from[2];
    }
}

// The file's samples in the mixer's output format, converted once here so
// that mixing is a plain sum. Channels beyond two are mixed down by SDL.
std::vector<std::int16_t> convertToOutput(const PcmLayout& layout, const std::uint8_t* data)
{
    const PcmFormat& f = layout.format;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, sdlFormat(f.bitsPerSample), static_cast<Uint8>(f.channels),
                          static_cast<int>(f.sampleRate), AUDIO_S16SYS, kMixChannelsPerFrame,
                          kMixRate) < 0)
        throw WaveMixError(std::string("The wave format cannot be converted: ") + SDL_GetError());
    const std::uint64_t inBytes =
        f.bitsPerSample == 24 ? std::uint64_t{layout.dataBytes} / 3 * 4 : layout.dataBytes;
    const std::uint64_t workBytes = inBytes * cvt.len_mult;
    if (workBytes > INT_MAX)
        throw WaveMixError("The wave file is too long to convert");

    std::vector<std::int16_t> samples((workBytes + 1) / sizeof(std::int16_t));
    auto* work = reinterpret_cast<std::uint8_t*>(samples.data());
    if (f.bitsPerSample == 24)
        widen24To32(data, layout.dataBytes / 3, work);
    else
        std::memcpy(work, data, layout.dataBytes);
    cvt.buf = work;
    cvt.len = static_cast<int>(inBytes);
    if (SDL_ConvertAudio(&cvt) != 0)
        throw WaveMixError(std::string("The wave file could not be converted: ") + SDL_GetError());
    const std::size_t frames =
        static_cast<std::size_t>(cvt.len_cvt) / (kMixChannelsPerFrame * sizeof(std::int16_t));
    // A single frame at a rate above the output rate resamples to nothing.
    if (frames == 0)
        throw WaveMixError("The wave file is too short to play");
    samples.resize(frames * kMixChannelsPerFrame);
    // The conversion needs room for its widest stage; a queued wave should
    // hold only its result.
    samples.shrink_to_fit();
    return samples;
}

} // namespace

struct WaveMixer::Impl {
    // The Activated property; the device may be gone while it holds.
    bool activated = false;
    SDL_AudioDeviceID device = 0;
    // When a lost device may next be looked for.
    Uint64 nextReopenTicks = 0;
    MixerCore core;
    // Queue storage made ready outside the device lock, used when the
    // mixer's own runs out.
    std::unique_ptr<PlayNodeBlock> spareNodes;
    // Every wave loaded and not yet released; only this thread touches it.
    std::unordered_map<const MixWave*, std::unique_ptr<MixWave>> waves;

    bool open()
    {
        SDL_AudioSpec want{};
        want.freq = kMixRate;
        want.format = AUDIO_S16SYS;
        want.channels = kMixChannelsPerFrame;
        want.samples = kDeviceBufferFrames;
        want.callback = fillOutput;
        want.userdata = &core;
        // No changes allowed: SDL converts for the hardware, the callback
        // always gets exactly our format.
        device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device)
            SDL_PauseAudioDevice(device, 0);
        return device != 0;
    }

    void close()
    {
        if (device)
            SDL_CloseAudioDevice(device);
        device = 0;
    }

    // A sound server that went away, or an unplugged device, stops the
    // device for good. The next sound after that looks for one again, at
    // most once a second while none is there, so the game goes on silently
    // until the sound comes back.
    void reopenIfLost()
    {
        if (!activated || (device && SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED))
            return;
        const Uint64 now = SDL_GetTicks64();
        if (now < nextReopenTicks)
            return;
        nextReopenTicks = now + 1000;
        close();
        // What waited for the lost device is not played late.
        const std::uint8_t channels = core.openChannels();
        core.setOpenChannels(0);
        core.setOpenChannels(channels);
        if (open())
            return;
        // A server that restarted is only found by starting SDL's audio
        // anew; the subsystem stays counted once either way.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
            open();
    }

    MixWave& known(WaveHandle wave)
    {
        const auto it = waves.find(wave);
        if (!wave || it == waves.end())
            invalidPointer();
        return *it->second;
    }
};

WaveMixer::WaveMixer() : WaveMixer({}, {}) {}

WaveMixer::WaveMixer(const std::string& appName, const std::string& streamName)
{
    // Read when the device is opened; unnamed, a volume control would list
    // an anonymous "Audio Stream".
    if (!appName.empty()) {
        SDL_SetHint(SDL_HINT_APP_NAME, appName.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName.c_str());
    }
    if (!streamName.empty()) {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, streamName.c_str());
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
    }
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
        impl_ = std::make_unique<Impl>();
    } catch (...) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw;
    }
}

WaveMixer::~WaveMixer()
{
    // The callback must be gone before the queues and waves it reads.
    impl_->close();
    impl_->core.setOpenChannels(0);
    impl_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void WaveMixer::SetActivated(bool on)
{
    if (on == Activated())
        return;
    if (!on) {
        impl_->close();
        impl_->activated = false;
        return;
    }
    if (!impl_->open())
        throw WaveMixError("Failed to open waveform output device #" +
                            std::to_string(kDefaultDeviceNumber));
    impl_->activated = true;
}

bool WaveMixer::Activated() const
{
    return impl_->activated;
}

void WaveMixer::ReopenIfLost()
{
    impl_->reopenIfLost();
}

bool WaveMixer::OutputRunning() const
{
    return impl_->device && SDL_GetAudioDeviceStatus(impl_->device) == SDL_AUDIO_PLAYING;
}

void WaveMixer::SetChannels(std::uint8_t mask)
{
    DeviceLock lock(impl_->device);
    impl_->core.setOpenChannels(mask);
}

std::uint8_t WaveMixer::Channels() const
{
    return impl_->core.openChannels();
}

WaveHandle WaveMixer::LoadWaveFile(const std::string& path)
{
    try {
        const std::vector<std::uint8_t> bytes = ReadWaveFile(path);
        const PcmLayout layout = ParseWave(bytes);
        auto wave = std::make_unique<MixWave>();
        wave->samples = convertToOutput(layout, bytes.data() + layout.dataOffset);
        MixWave* handle = wave.get();
        impl_->waves.emplace(handle, std::move(wave));
        return handle;
    } catch (const WaveFormatError& e) {
        throw WaveMixError(e.what());
    } catch (const std::bad_alloc&) {
        throw WaveMixError("Not enough memory to load the wave file");
    }
}

void WaveMixer::PlayWave(int channel, WaveHandle wave, void* /*notifyWindow*/, std::uint32_t flags,
                        std::uint16_t loops)
{
    MixWave& mixWave = impl_->known(wave);
    if (channel < 0 || channel >= MixerCore::kChannels)
        throw WaveMixError("Invalid channel number " + std::to_string(channel));
    if (!impl_->core.isOpen(channel))
        throw WaveMixError("Channel " + std::to_string(channel) + " is not open");
    // Only queueing is built; other modes would be silently wrong.
    if (flags != 0)
        throw WaveMixError("Unsupported play flags " + std::to_string(flags));

    if (!impl_->spareNodes)
        impl_->spareNodes = std::make_unique<PlayNodeBlock>();
    impl_->reopenIfLost();
    DeviceLock lock(impl_->device);
    if (!impl_->core.hasSpareNode())
        impl_->core.addNodes(std::move(impl_->spareNodes));
    impl_->core.play(channel, mixWave, loops);
}

void WaveMixer::ReleaseWave(WaveHandle wave)
{
    MixWave& mixWave = impl_->known(wave);
    {
        DeviceLock lock(impl_->device);
        impl_->core.remove(mixWave);
    }
    // Freed outside the lock: the callback no longer reaches it.
    impl_->waves.erase(wave);
}

bool WaveMixer::IsWaveInUse(WaveHandle wave) const
{
    const auto it = impl_->waves.find(wave);
    if (it == impl_->waves.end())
        return false;
    DeviceLock lock(impl_->device);
    return it->second->instances > 0;
}

std::uint64_t WaveMixer::FramesQueued(int channel) const
{
    DeviceLock lock(impl_->device);
    return impl_->core.framesQueued(channel);
}

void WaveMixer::PullFrames(std::int16_t* out, std::size_t frames)
{
    DeviceLock lock(impl_->device);
    impl_->core.mix(out, frames);
}
