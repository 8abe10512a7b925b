// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "app/GameIcon.h"

#include <QPixmap>
#include <cstdint>
#include <vector>

#include "files/RegularFile.h"

namespace darken {

// Reads the picture into memory and decodes it from there, so that Qt never opens the path itself.
QIcon gameIcon(const GameFolder& folder, const char* themeName)
{
    constexpr std::size_t kMaxIconBytes = 1u << 20;
    std::vector<std::uint8_t> bytes;
    QPixmap icon;
    // Decoding is tried only after a read that returned 0; failing either way falls through to the
    // theme.
    if (readRegularFile(folder.file("samurai-darken.png"), kMaxIconBytes, bytes) == 0 &&
        icon.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "PNG"))
        return QIcon(icon);
    return QIcon::fromTheme(QString::fromLatin1(themeName));
}

} // namespace darken
