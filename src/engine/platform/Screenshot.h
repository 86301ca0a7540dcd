#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pelorin::engine {

/// Writes RGBA8 pixels (rows bottom to top, as the renderer reads them) to a PNG file, top row first.
/// Returns false (and logs why) when the file cannot be written; the file is replaced whole or not at all,
/// so a full disk leaves the previous picture, not a short one.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height);

}  // namespace pelorin::engine
