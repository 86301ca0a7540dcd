#pragma once
#include <string>

namespace pelorin::engine {
class Transform;
}  // namespace pelorin::engine

namespace pelorin::game {

/// Named container entities to keep run-time objects (projectiles...) together in the hierarchy.
class TransformFolders {
 public:
  /// The transform of the active entity named `name`; when there is none, a new entity named
  /// `name` + " [created at runtime]" in the active scene. That name never matches `name` again, so
  /// each call for a missing folder makes another one.
  static engine::Transform& Get(const std::string& name);
  static engine::Transform& Projectiles() { return Get("Projectiles"); }
};

}  // namespace pelorin::game
