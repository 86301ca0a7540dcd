#pragma once
// Reading, writing and cloning reflected values. Internal to the content pipeline.
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/ContentDocument.h"
#include "engine/assets/FieldType.h"
#include "engine/assets/TypeInfo.h"
#include "engine/core/Entity.h"

namespace pelorin::engine {

/// The entities of the file being read, for references by id or by path.
struct EntityIndex {
  std::unordered_map<std::int64_t, Entity*> ids;
  /// The file's top-level entities; a path starts with one of their names.
  std::vector<Entity*> roots;

  /// The entity an id or a path names; nullptr with `error` set when there is none.
  Entity* Find(const Json& ref, std::string& error) const;
};

/// A data asset that a field names, to be checked as its class.
struct AssetUse {
  std::filesystem::path file;
  void (*check)(const std::filesystem::path&, std::vector<ContentProblem>&);
};

/// How the content check reads an asset file that is no data asset (an image, a font): the module that
/// loads a folder's files registers its reader once, before main, so `pelorin check` reports a broken file
/// that a scene names instead of the game finding it while it plays.
using AssetFileCheck = void (*)(const std::filesystem::path&, std::vector<ContentProblem>&);
bool RegisterAssetFileCheck(const std::string& folder, AssetFileCheck check);
/// The reader registered for a folder, or nullptr.
AssetFileCheck FindAssetFileCheck(const std::string& folder);

struct ReadContext {
  ContentDocument& doc;
  /// Null where references to entities make no sense (data assets).
  const EntityIndex* entities = nullptr;
  /// When set, data assets named by fields are collected here.
  std::vector<AssetUse>* assetUses = nullptr;
};

/// Reads a value into a field of this type, reporting what is wrong; a wrong value leaves the field alone.
void ReadValue(const Json& value, const FieldType& type, void* field, const std::string& pointer, ReadContext& ctx);
/// Reads an object of fields by name into an object of a reflected class.
void ReadFields(const Json& value, const TypeInfo& info, void* object, const std::string& pointer, ReadContext& ctx);

/// The ids entities are written with.
using WriteIds = std::unordered_map<const Object*, std::int64_t>;
Json WriteValue(const FieldType& type, const void* field, const WriteIds& ids);
Json WriteFields(const TypeInfo& info, const void* object, const WriteIds& ids);

/// Originals to their clones: entities, transforms and components.
using CloneMap = std::unordered_map<const Object*, Object*>;
/// Copies a value; references to originals become references to their clones.
void CopyValue(const FieldType& type, const void* from, void* to, const CloneMap& map);
void CopyFields(const TypeInfo& info, const void* from, void* to, const CloneMap& map);

/// Whether a name may be used as a file name below a resource folder (no "..", not absolute).
bool IsSafeAssetName(const std::string& name);
/// The file of an asset: <folder>/<name>.json, or any file of that name in the folder; empty when none.
std::filesystem::path FindAssetFile(const char* folder, const std::string& name);

/// The name files use for a component's class ("Pelorin.Transform" for transforms); empty when it has none.
std::string ComponentClassName(const Component& component);

}  // namespace pelorin::engine
