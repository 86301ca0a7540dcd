#pragma once
#include <filesystem>
#include <string>

namespace pelorin::engine {

/// A hash of a content folder (resources/): every regular file below it, in the order of their paths
/// relative to the folder, each with its path and its bytes. Two builds whose content differs in any file,
/// added, removed, renamed or edited, hash apart. Sixteen hex digits; a missing folder hashes as empty.
/// Fails (engine::Failure naming the file) when a file can't be read.
std::string HashContent(const std::filesystem::path& folder);

}  // namespace pelorin::engine
