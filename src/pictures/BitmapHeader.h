// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

// Some Windows bitmaps have headers that Qt's reader refuses, although their
// pixels are laid out as in a header it reads. In others the reader takes
// the pixels otherwise than their tools meant. Rather than decode them
// ourselves, we give the reader a header it knows, and widen only the
// pixels it scales wrongly (docs/design.md, "Pictures").

#include <cstdint>
#include <vector>

namespace darken {

// Rewrites a whole bitmap file in memory:
// - the 52- and 56-byte bit-field headers, and alpha bit fields
//   (compression 6), become the 108-byte header with bit fields, the alpha
//   mask included;
// - 24-bit bit fields with the masks of plain 24-bit pixels become plain
//   24-bit pixels;
// - plain 32-bit pixels with any fourth byte not 0 become bit fields with
//   that byte as alpha;
// - 16-bit pixels become 32-bit ones, each field scaled exactly to 8 bits.
// Every other file is left as it is, for the reader to judge. Returns false
// for 24-bit bit fields with other masks: no header the reader knows can
// describe them.
bool rewriteBitmapHeader(std::vector<std::uint8_t>& file);

} // namespace darken
