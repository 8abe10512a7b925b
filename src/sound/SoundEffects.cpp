// placeholder, replaced by the mixer work
#include "sound/SoundEffects.h"

struct SoundEffects::Retired {};
SoundEffects::SoundEffects(TWaveMix& mixer) : mixer_(mixer) {}
SoundEffects::~SoundEffects() = default;
void SoundEffects::PlayEffect(const std::string&) noexcept {}
void SoundEffects::PreloadSound() noexcept {}
void SoundEffects::ReleaseSound() noexcept {}
