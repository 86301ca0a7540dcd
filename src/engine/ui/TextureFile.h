#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Texture.h"

namespace pelorin::engine {

/// Image files read into textures the interface can draw.
class TextureFile {
 public:
  /// Reads a PNG (or any format stb_image reads) as RGBA8, rows bottom to top. Fails
  /// (pelorin::engine::Failure) naming the file when it can't be read or decoded.
  static TexturePtr Load(const std::filesystem::path& path);
  /// The same for an image held in memory; `what` names it in the failure.
  static TexturePtr Decode(const std::uint8_t* data, std::size_t size, const std::string& what);
  /// An image of the game's resources by name: "coin" reads resources/images/coin.png. Fails when no
  /// such image exists or it can't be read.
  static TexturePtr LoadByName(const std::string& name);
};

}  // namespace pelorin::engine
