#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace pelorin::engine {

/// Whole-file reads and replacements of the small text files that tools and the publisher layer keep
/// (property files, string-key files). A replacement never leaves a half-written file behind.
class TextFile {
 public:
  /// The file's bytes as they are. Fails (Failure) with "Could not find file '<path>'." when there is no
  /// such file, and with a message naming the file when it can't be read.
  static std::string Read(const std::filesystem::path& path);

  /// Replaces the file's content with `text`, making the file when it is missing (its folder must exist).
  /// The text goes to a temporary file in the same folder, which is flushed to the disk and then renamed
  /// over the file, so a failure at any step (no folder, no right to write, a full disk) leaves the
  /// previous file exactly as it was; the temporary file is removed and a Failure naming the file and
  /// the reason is raised. A replaced file keeps its permission bits.
  static void Replace(const std::filesystem::path& path, std::string_view text);
};

}  // namespace pelorin::engine
