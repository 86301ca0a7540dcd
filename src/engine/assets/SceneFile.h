#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace pelorin::engine {

/// Scene files: resources/scenes/<Name>.json. The same entity format serves templates.
///
///   {"entities": [ <entity>, ... ]}
///
///   <entity>   = {"id": 7,                       optional, unique in the file, for references
///                 "name": "Door", "layer": 0, "tag": "Untagged", "active": true,
///                 "pose": {"position": [x,y,z], "rotation": [x,y,z] (Euler degrees), "scale": [x,y,z]},
///                 "components": [ {"type": "Qorra.Gameplay.Door", "enabled": true,
///                                  "fields": {"_speed": 2.5, ...}} ],
///                 "children": [ <entity>, ... ]}
///   <instance> = {"template": "Enemy", "id": .., "name": .., "layer": .., "tag": .., "active": .., "pose": ..,
///                 "overrides": [ {"path": "Body/Arm",    "" is the instance's root
///                                 "active": false, "layer": .., "tag": .., "pose": ..,
///                                 "components": [ {"type": "Enemy.Weapon", "fields": {...}} ]} ]}
///                 (a template instance stands wherever an entity may; its own fields are the root's)
///
/// Field values: numbers, booleans, strings; enums by name or number; vectors [x,y(,z)]; colours
/// [r,g,b(,a)]; ranges [min,max]; arrays for lists; objects for records; assets by name ("" or null for
/// none). References: an entity by id (7) or path ("Level/Door", from the file's top), a component the
/// same way, as the first component of the field's class on that entity, or {"entity": 7, "component":
/// "Qorra.Gameplay.Door", "index": 1} for another one (index counts components of that class, 0 if left
/// out); null for none. An event: [{"target": <reference>, "method":
/// "Open", "argument": 1}], the argument optional.
class SceneFile {
 public:
  static std::filesystem::path PathOf(const std::string& name);
  /// Whether there is a scene file of this name (a safe asset name of a regular file).
  static bool Exists(const std::string& name);

  /// Builds the scene file of this name into the scene. False when there is no such file; a
  /// ContentFailure when it is wrong, and then nothing of it stays in the scene.
  static bool Load(Scene& scene, const std::string& name);

  /// Builds a scene file into the scene and returns its roots. Entities are built held, every field is
  /// applied, OnValidate runs on every component, and then (with release) the roots are released, so
  /// OnCreate and OnEnable see a complete scene. Without release the roots stay held: the caller owns
  /// them and must release or destroy them.
  static std::vector<Entity*> LoadFile(Scene& scene, const std::filesystem::path& file, bool release = true);

  /// Writes entities with their subtrees as a scene file: every reflected field of every registered
  /// component. Components of unregistered classes are left out.
  static void Save(const std::vector<const Entity*>& roots, const std::filesystem::path& file);
  /// Writes every root of the scene.
  static void Save(const Scene& scene, const std::filesystem::path& file);
};

}  // namespace pelorin::engine
