#include "engine/replay/ContentHash.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/replay/StateHasher.h"

namespace pelorin::engine {

std::string HashContent(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code error;
  if (fs::is_directory(folder, error)) {
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::follow_directory_symlink, error), end;
         !error && it != end; it.increment(error))
      if (it->is_regular_file(error)) files.push_back(fs::relative(it->path(), folder).generic_string());
    if (error) throw Failure("The content folder " + folder.string() + " can't be read: " + error.message());
  }
  // Paths in one spelling and one order, whatever the file system lists first.
  std::sort(files.begin(), files.end());
  StateHasher h;
  std::vector<char> buffer(1 << 16);
  for (const std::string& name : files) {
    h.Add(name);
    std::ifstream in(folder / name, std::ios::binary);
    if (!in) throw Failure("The content file " + (folder / name).string() + " can't be read");
    std::uint64_t size = 0;
    while (in) {
      in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
      const auto got = static_cast<std::size_t>(in.gcount());
      h.AddBytes(buffer.data(), got);
      size += got;
    }
    if (in.bad()) throw Failure("The content file " + (folder / name).string() + " can't be read");
    // The size after the bytes keeps one file's end from running into the next one's name.
    h.Add(size);
  }
  return fmt::format("{:016x}", h.Value());
}

}  // namespace pelorin::engine
