/*
 * Resolves the resource folder afresh on each call, so a root set later applies to later lookups.
 */
#include "engine/core/Resources.h"

#include <cstdlib>

namespace pelorin::engine {

namespace {
std::filesystem::path& ConfiguredRoot() {
  static std::filesystem::path root;
  return root;
}
}  // namespace

std::filesystem::path ResourceRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("PELORIN_RESOURCES"); env && *env) return env;
  if (!ConfiguredRoot().empty()) return ConfiguredRoot();
  return "resources";
}

void SetResourceRoot(std::filesystem::path root) { ConfiguredRoot() = std::move(root); }

}  // namespace pelorin::engine
