#include "sound/GameSound.h"

namespace {

WaveMixer& withDevice(WaveMixer& mixer, GameSound::Device device)
{
    if (device == GameSound::Device::ClosedAtRest)
        mixer.setRestTime(GameSound::kRestTime);
    mixer.setActivated(device != GameSound::Device::LeftOff);
    return mixer;
}

} // namespace

// The device is opened before the effects are set up, as the game has
// always done it.
GameSound::GameSound(const GameFolder& folder, Device device, const StreamLabels& labels)
    : mixer_(labels), effects_(withDevice(mixer_, device), folder)
{
}
