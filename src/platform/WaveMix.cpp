// placeholder, replaced by the mixer work
#include "platform/WaveMix.h"

struct TWaveMix::Impl {};
TWaveMix::TWaveMix() = default;
TWaveMix::~TWaveMix() = default;
void TWaveMix::SetActivated(bool) {}
bool TWaveMix::Activated() const { return false; }
void TWaveMix::SetChannels(std::uint8_t) {}
std::uint8_t TWaveMix::Channels() const { return 0; }
// Throws on every call, so no caller ever gets a handle from here.
WaveHandle TWaveMix::LoadWaveFile(const std::string&) { throw EWaveMixError("not built yet"); }
// Accepts any arguments and ignores them, without an error.
void TWaveMix::PlayWave(int, WaveHandle, void*, std::uint32_t, std::uint16_t) {}
// With no handle ever given out, every argument is refused, null included.
void TWaveMix::ReleaseWave(WaveHandle) { throw EWaveMixError("The given pointer was not valid"); }
bool TWaveMix::IsWaveInUse(WaveHandle) const { return false; }
