// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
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

namespace darken {

class WaveMixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Opaque handle of a loaded wave; null when none. Owned by whoever holds it
// until passed to releaseWave.
struct LoadedWave;
using WaveHandle = LoadedWave*;

// How a desktop's volume control shows the output stream.
struct StreamLabels {
    std::string appName;    // the program, as its menu entry names it
    std::string streamName; // what the stream carries
    std::string iconName;   // the program's icon in the desktop's icon theme
};

// One mixer per process: after a lost device it starts SDL's audio anew,
// which would close any other mixer's device too.
//
// Threads: every SDL audio call that can wait on the sound server (starting
// SDL's audio, opening and closing the device, looking for a lost one) runs
// on the mixer's device thread, started at the first activation. Files are
// read and converted on its loader thread, which runs while loads wait. The
// calling thread shares only the mixer's mutex with them, and that is held
// only while the mixer's own records change. The audio callback takes no
// lock: changes reach it through a queue that never blocks it. So no call
// below waits on the sound server or on a file, unless it says so.
//
// Tests and benchmarks reach further through WaveMixerProbe.h.
class WaveMixer {
public:
    // Sets the mixer up. The device stays closed until setActivated(true).
    WaveMixer();
    // The same, with the output stream labelled for the desktop's volume
    // control. A named stream has the role "game".
    explicit WaveMixer(const StreamLabels& labels);
    // Closes all channels, dropping their queues, and the device. Waits at
    // most kMostWaitAtEnd for the mixer's threads. A thread that an SDL call
    // or a file still holds ends on its own later, and frees the mixer's
    // queues and waves then.
    ~WaveMixer();
    WaveMixer(const WaveMixer&) = delete;
    WaveMixer& operator=(const WaveMixer&) = delete;

    static constexpr std::chrono::milliseconds kMostWaitAtEnd{500};
    // Frames a second, on every channel and the device.
    static constexpr int kRate = 44100;
    // An open of the device still under way after this long counts as hung.
    static constexpr std::chrono::milliseconds kOpenHangsAfter{1000};

    // True asks for the system's default output device (44,100 Hz, 16-bit
    // stereo) and returns at once; the device opens on the device thread.
    // False closes the device on purpose, and the queues stay and wait.
    void setActivated(bool on);
    bool isActivated() const;
    // Waits at most `most` for the first open since activation. Returns
    // true once the device is open. Returns false while the open is still
    // under way, or when the mixer is not activated; an open under way goes
    // on, and the sound joins when it opens. If it fails later, the device
    // counts as lost. Throws WaveMixError when the open failed in time: "No
    // wave output devices available" when SDL's audio cannot start or the
    // system has no output device, and "Failed to open waveform output
    // device #0" when the open failed (0 is the default device's number).
    bool waitForDevice(std::chrono::milliseconds most);
    // A device may be lost while activated (the sound server went away, the
    // device was unplugged), or its open may fail. Then what was queued for
    // it is dropped, and it is looked for again once a second, with the
    // sound driver it was opened with.

    // With a rest time, an activated device that has had nothing to play
    // for that long is closed, so that neither SDL's audio thread nor the
    // sound server mixes silence. It stays activated and is not lost: it
    // opens again at the next wake() or playWave(). Without a rest time
    // (the default) it stays open.
    void setRestTime(std::optional<std::chrono::milliseconds> rest);
    // A sound may come in a moment: a device closed at rest starts to open,
    // and an open one has its whole rest time again. A device that will not
    // open stays closed until the next wake or sound tries again.
    void wake() noexcept;

    // Bit i set: channel i (0..7) is open.
    void setChannels(std::uint8_t mask);

    // Reads, checks and converts an integer PCM wave file (8, 16, 24 or 32
    // bits, 1 to 8 channels, 1,000 to 384,000 Hz; see parseWave and
    // convertWave) on the loader thread. The handle comes at once, its wave
    // once loaded. A wave that fails to load plays nothing, and playWave
    // throws its error.
    WaveHandle loadWaveFileInBackground(const std::string& path);
    // Waits at most `most` until the loader thread has nothing left to do.
    // Returns true once it has nothing left.
    bool waitForLoads(std::chrono::milliseconds most);

    // Appends the wave to the channel's queue, to play loops + 1 times
    // (MixerCore::kLoopForever: endlessly). Throws for an unknown handle, a
    // channel that is not open and a wave that failed to load. The sound waits
    // while its wave is still loading, or while an activated device is not
    // open yet (opening, at rest, lost, or its server stopped answering).
    // It plays if both are ready within WaitingPlays::kMostLate (one tick).
    // Otherwise it is dropped, so it is never heard late.
    void playWave(int channel, WaveHandle wave, std::uint16_t loops);
    // Removes the wave's queued, playing or waiting instances from every
    // channel, and frees it once the audio callback has let it go. A null handle throws "The given pointer was not
    // valid".
    void releaseWave(WaveHandle wave);

    // Whether any instance of the wave is queued, playing or waiting. Exact
    // at once after a play or a release.
    bool isWaveInUse(WaveHandle wave) const;

    // Frames still to be mixed on the channel before it falls idle: how
    // long a wave queued on it now would wait, at kRate frames a second.
    // UINT64_MAX while a wave loops endlessly on it; 0 for no such channel.
    // Exact at once after a play, a release or a change of channels.
    std::uint64_t framesQueued(int channel);

private:
    friend class WaveMixerProbe;
    struct Impl;
    std::shared_ptr<Impl> impl_;
    struct Threads;
    std::unique_ptr<Threads> threads_;
};

} // namespace darken
