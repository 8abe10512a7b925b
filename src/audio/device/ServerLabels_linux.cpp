// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "audio/device/ServerLabels.h"

#include "session/SessionEnvironment.h"

namespace darken {

// SDL's PulseAudio driver, which it also uses for PipeWire's PulseAudio
// server, passes on neither the role nor an icon. libpulse takes its
// client's properties from the environment when SDL's audio starts. A
// player's own choice stays.
void labelStreamForServer(const StreamLabels& labels)
{
    if (!labels.streamName.empty())
        offerToLibraries("PULSE_PROP_media.role", "game");
    if (!labels.iconName.empty())
        offerToLibraries("PULSE_PROP_application.icon_name", labels.iconName);
}

} // namespace darken
