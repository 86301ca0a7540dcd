#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace pelorin::engine {

class Log;

/// The 32 physics layers: a name for each and which pairs of layers collide. Every pair collides unless
/// the data says otherwise. Read from "settings/PhysicsLayers.json" of the resources:
///
///   { "layers": { "0": "Default", "13": "HookTarget" },
///     "ignoredCollisions": [ ["Player", "Temp"], [8, 8] ] }
///
/// "layers" may also be an array of up to 32 names in layer order (the whole list; built-in names are not
/// kept). A pair names its layers by name or
/// by number.
class PhysicsLayers {
 public:
  static constexpr int kCount = 32;

  /// Unity-style defaults: "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", the rest
  /// unnamed; every pair collides.
  PhysicsLayers();

  /// Reads a layer file. Fails (Failure) with a message naming the file and the field at fault.
  static PhysicsLayers Load(const std::filesystem::path& path);
  /// Reads the file when it exists; on a missing file the defaults, silently; on a bad one the defaults
  /// and the reason at error level in the log.
  static PhysicsLayers LoadOrDefault(const std::filesystem::path& path, Log& log);

  /// The layer of this name, or -1.
  int NameToLayer(std::string_view name) const;
  /// The name of a layer ("" for an unnamed one or one outside 0..31).
  const std::string& LayerToName(int layer) const;
  /// The mask of the named layers; unknown names add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;

  void SetName(int layer, std::string name);

  /// Whether colliders of these two layers touch.
  bool CanCollide(int a, int b) const { return (_collides[Index(a)] >> Index(b)) & 1u; }
  void SetCollision(int a, int b, bool collide);
  /// The layers that collide with this one.
  LayerMask CollisionMask(int layer) const { return _collides[Index(layer)]; }

 private:
  static std::size_t Index(int layer) { return static_cast<std::size_t>(layer) & 31u; }
  std::array<std::string, kCount> _names;
  std::array<LayerMask, kCount> _collides;
};

}  // namespace pelorin::engine
