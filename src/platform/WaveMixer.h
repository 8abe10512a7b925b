#pragma once

// The real-time wave mixer: eight channels mixed onto one SDL audio output
// device, for the sound effects (sound/SoundEffects.h). The mixing itself
// lives in MixerCore (no SDL), so that it can be tested without a device.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

class WaveMixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opaque handle of a loaded wave; null when none. Owned by whoever holds it
// until passed to releaseWave.
struct MixWave;
using WaveHandle = MixWave*;

// How a desktop's volume control shows the output stream.
struct StreamLabels {
    std::string appName;    // the program, as its menu entry names it
    std::string streamName; // what the stream carries
    std::string iconName;   // the program's icon in the desktop's icon theme
};

// The process's one mixer: after a lost device it starts SDL's audio anew,
// which would close any other mixer's device too.
class WaveMixer {
public:
    // Sets the mixer up. Throws WaveMixError "No wave output devices
    // available" when the system has no output device.
    WaveMixer();
    // The same, with the output stream labelled for the desktop; its role
    // is "game".
    explicit WaveMixer(const StreamLabels& labels);
    // Closes all channels (their queues are dropped) and the device.
    ~WaveMixer();
    WaveMixer(const WaveMixer&) = delete;
    WaveMixer& operator=(const WaveMixer&) = delete;

    // True opens the system's default output device (44,100 Hz, 16-bit
    // stereo) and starts the output; throws WaveMixError "Failed to open
    // waveform output device #0", 0 being the default device's number.
    // False closes the device on purpose; queues stay and wait.
    void setActivated(bool on);
    bool isActivated() const;
    // Whether the device is taking sound now. A device lost while activated
    // (the sound server gone, the device unplugged) is looked for again
    // once a second through the Qt event loop of the thread that made the
    // mixer, with the sound driver that lost it; what was queued for it is
    // dropped. Without an event loop a lost device stays lost.
    bool isOutputRunning() const;

    // With a rest time, an activated device that has had nothing to play
    // for that long is closed, so that neither SDL's audio thread nor the
    // sound server mixes silence; it stays activated, is not lost, and
    // opens again at the next wake() or playWave(). Without one (the
    // default) it stays open. Needs the Qt event loop of the mixer's thread,
    // as the search for a lost device does.
    void setRestTime(std::optional<std::chrono::milliseconds> rest);
    // A sound may come in a moment: a device closed at rest opens now, and
    // an open one has its whole rest time again. A device that will not
    // open stays closed until the next wake or sound tries again.
    void wake() noexcept;

    // Bit i set: channel i (0..7) is open.
    void setChannels(std::uint8_t mask);
    std::uint8_t channels() const;

    // Reads, checks and converts an integer PCM wave file (8, 16, 24 or 32
    // bits, 1 to 8 channels, 1,000 to 384,000 Hz; see parseWave and
    // convertWave); throws WaveMixError for anything else.
    WaveHandle loadWaveFile(const std::string& path);
    // Appends the wave to the channel's queue, to play loops + 1 times
    // (MixerCore::kLoopForever: endlessly). Throws for an unknown handle and
    // a channel that is not open, and, with nothing queued, when a device
    // closed at rest does not open again ("Failed to open waveform output
    // device #0"): that sound is not played late.
    void playWave(int channel, WaveHandle wave, std::uint16_t loops);
    // Frees the wave and removes its queued or playing instances from every
    // channel. A null handle throws "The given pointer was not valid".
    void releaseWave(WaveHandle wave);

    // Whether any instance of the wave is queued or playing.
    bool isWaveInUse(WaveHandle wave) const;

    // Frames still to be mixed on the channel before it falls idle: how
    // long a wave queued on it now would wait, at 44,100 frames a second.
    // UINT64_MAX while a wave loops endlessly on it; 0 for no such channel.
    // A lost device that the event loop has not heard of yet is seen to
    // first, since nothing queued for it will ever be mixed.
    std::uint64_t framesQueued(int channel);

    // Mixes the next `frames` stereo frames into `out`, as the device does.
    // For a caller that keeps its own clock (tests, benchmarks): with the
    // mixer not activated, nothing else consumes the queues.
    void pullFrames(std::int16_t* out, std::size_t frames);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
