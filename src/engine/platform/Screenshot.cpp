/*
 * Turns a bottom-up RGBA8 picture into a PNG by way of two buffers in memory: one holds the
 * flipped, opaque rows, the other the encoded bytes. The target path is not touched until encoding
 * has succeeded. A failure at any of the checked steps is logged with the path and returns false.
 */
#include "engine/platform/Screenshot.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <string_view>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace pelorin::engine {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height) {
  // The cast makes the product a size_t: 540 x 960 needs 2,073,600 bytes. A longer buffer passes,
  // and its tail is ignored.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    LogError("Screenshot " + path + ": no picture to write");
    return false;
  }
  // The picture is opaque on screen whatever alpha the blending left behind.
  std::vector<std::uint8_t> flipped(rgba.size());
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    // With height 3, output row 0 comes from input row 2 and row 2 from row 0.
    std::copy_n(&rgba[static_cast<std::size_t>(height - 1 - y) * row], row,
                &flipped[static_cast<std::size_t>(y) * row]);
    for (std::size_t x = 3; x < row; x += 4) flipped[static_cast<std::size_t>(y) * row + x] = 255;
  }
  std::vector<std::uint8_t> png;
  // It captures nothing, so it converts to the plain function pointer stb wants; the vector
  // travels through `context`.
  const auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, 4, flipped.data(), static_cast<int>(row)) || png.empty()) {
    LogError("Screenshot " + path + ": could not encode the picture");
    return false;
  }
  try {
    TextFile::Replace(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const Failure& failure) {
    LogError("Screenshot " + path + ": could not write the file (" + failure.what() + ")");
    return false;
  }
  return true;
}

}  // namespace pelorin::engine
