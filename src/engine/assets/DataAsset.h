#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/ContentProblem.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/assets/TypeInfo.h"

namespace pelorin::engine {

/// resources/settings/<name>.json
std::filesystem::path DataAssetPath(const std::string& name);

/// Reads a data asset file (an object of fields by name) into `object`, an object of the class `info`
/// describes. Fields the file leaves out keep their values. Adds every problem found; returns false when
/// the file could not be read at all.
bool ReadDataAssetFile(const std::filesystem::path& file, void* object, const TypeInfo& info,
                       std::vector<ContentProblem>& problems);

/// Writes the reflected fields of `object` as a data asset file.
void WriteDataAssetFile(const std::filesystem::path& file, const void* object, const TypeInfo& info);

/// Loads a data asset by name from resources/settings/<name>.json: a new T, default-constructed, with
/// the file's fields applied. nullptr when there is no such file; a ContentFailure when it is wrong.
template <class T>
std::unique_ptr<T> LoadDataAsset(const std::string& name) {
  const std::filesystem::path file = DataAssetPath(name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return nullptr;
  auto asset = std::make_unique<T>();
  std::vector<ContentProblem> problems;
  ReadDataAssetFile(file, asset.get(), TypeInfoOf<T>(), problems);
  if (!problems.empty()) throw ContentFailure(std::move(problems));
  return asset;
}

/// Loads the asset an AssetRef names (nullptr when it is none or missing).
template <class T>
std::unique_ptr<T> Load(const AssetRef<T>& ref) {
  return ref.IsSet() ? LoadDataAsset<T>(ref.name) : nullptr;
}

}  // namespace pelorin::engine
