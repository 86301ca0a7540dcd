/*
 * Turns encoded image bytes into RGBA textures whose first row is the bottom one. A name is
 * resolved to a path, the file is read whole into memory, and Decode does the checking, decoding
 * and flipping, so file and in-memory images share the same limits. Problems leave as Failure
 * exceptions; the content check registered at the end runs the same path and turns them into
 * report entries.
 */
#include "engine/ui/TextureFile.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <vector>

#include "engine/assets/ContentProblem.h"
#include "engine/assets/ContentValues.h"
#include "engine/core/Failure.h"

#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace pelorin::engine {

namespace {

// A corrupt header can claim any size; nothing the interface draws needs more than this a side.
constexpr int kMaxSide = 8192;

}  // namespace

TexturePtr TextureFile::Decode(const std::uint8_t* data, std::size_t size, const std::string& what) {
  // stb_image takes the length as an int, so the size has to be checked before the cast below.
  if (!data || size == 0 || size > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw Failure("Image " + what + " is empty or too large");
  int width = 0, height = 0, channels = 0;
  const int length = static_cast<int>(size);
  // Only the header is read here, so an oversized image is refused before memory for its pixels is
  // allocated.
  if (!stbi_info_from_memory(data, length, &width, &height, &channels))
    throw Failure("Image " + what + " can't be decoded: " + stbi_failure_reason());
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    throw Failure("Image " + what + " is " + std::to_string(width) + " x " + std::to_string(height) +
                  " pixels; at most " + std::to_string(kMaxSide) + " a side");
  // Asking for 4 channels gives four bytes a pixel whatever the file holds, which the row size
  // below relies on. The unique_ptr frees the pixels even if creating the texture throws.
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                   stbi_image_free);
  if (!pixels) throw Failure("Image " + what + " can't be decoded: " + stbi_failure_reason());
  auto texture = std::make_shared<Texture>(width, height);
  // Files run top to bottom; textures bottom to top.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t>& out = texture->Pixels();
  // With a height of 3, output rows 0, 1 and 2 take file rows 2, 1 and 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.get() + static_cast<std::size_t>(height - 1 - y) * row, row,
                out.data() + static_cast<std::size_t>(y) * row);
  texture->MarkChanged();
  return texture;
}

TexturePtr TextureFile::Load(const std::filesystem::path& path) {
  // Opened at its end, so that tellg gives the file's size; the read then has to seek back to the
  // start.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) throw Failure("Can't open image " + path.string());
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.tellg()));
  file.seekg(0);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short read fails here, while an empty file gets past and is refused by Decode.
  if (!file) throw Failure("Can't read image " + path.string());
  return Decode(bytes.data(), bytes.size(), path.string());
}

TexturePtr TextureFile::LoadByName(const std::string& name) {
  const std::filesystem::path path = FindAssetFile(Texture::kAssetFolder, name);
  if (path.empty()) throw Failure("No image '" + name + "' in " + Texture::kAssetFolder + "/");
  return Load(path);
}

namespace {

// The content check reads every image file a scene names, as the game would.
[[maybe_unused]] const bool kFileCheckRegistered = RegisterAssetFileCheck(
    Texture::kAssetFolder, [](const std::filesystem::path& file, std::vector<ContentProblem>& problems) {
      try {
        TextureFile::Load(file);
      } catch (const Failure& failure) {
        problems.push_back({file.string(), 0, "", failure.what()});
      }
    });

}  // namespace

}  // namespace pelorin::engine
