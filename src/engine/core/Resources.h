#pragma once
#include <filesystem>
#include <string_view>

namespace pelorin::engine {

/// The folder the game's resources are read from: $PELORIN_RESOURCES when set, else the one set with
/// SetResourceRoot, else ./resources.
std::filesystem::path ResourceRoot();
void SetResourceRoot(std::filesystem::path root);
/// A path below the resource folder ("scenes/Level_1.json").
inline std::filesystem::path ResourcePath(std::string_view relative) { return ResourceRoot() / relative; }

}  // namespace pelorin::engine
