#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentProblem.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/TypeName.h"

namespace pelorin::engine {

/// A data asset class that registered itself (PELORIN_REGISTER_DATA_ASSET), so that the content check
/// knows what to read a settings file as.
struct DataAssetType {
  std::string name;        ///< full dotted name
  std::string simpleName;  ///< the class name alone: the file name of a one-per-class asset
  const TypeInfo* info;
  /// Reads the file into a throwaway object, adding what is wrong to problems.
  void (*check)(const std::filesystem::path& file, std::vector<ContentProblem>& problems);
};

class DataAssetRegistry {
 public:
  static DataAssetRegistry& Instance();

  template <class T>
  bool Register();

  const DataAssetType* Find(std::string_view name) const;
  /// The class whose full or simple name is this, or nullptr.
  const DataAssetType* FindByFileName(std::string_view stem) const;
  std::vector<const DataAssetType*> All() const;

 private:
  bool Add(DataAssetType type);
  std::map<std::string, std::unique_ptr<DataAssetType>, std::less<>> _byName;
};

}  // namespace pelorin::engine

#include "engine/assets/DataAsset.h"

template <class T>
bool pelorin::engine::DataAssetRegistry::Register() {
  static_assert(kHasContentName<T>, "give the data asset its content name with PELORIN_CONTENT_NAME beside it");
  return Add(DataAssetType{FullTypeName<T>(), SimpleTypeName<T>(), &TypeInfoOf<T>(),
                           [](const std::filesystem::path& file, std::vector<ContentProblem>& problems) {
                             T scratch{};
                             ReadDataAssetFile(file, &scratch, TypeInfoOf<T>(), problems);
                           }});
}

#ifndef PELORIN_REGISTRY_CONCAT
#define PELORIN_REGISTRY_CONCAT_(a, b) a##b
#define PELORIN_REGISTRY_CONCAT(a, b) PELORIN_REGISTRY_CONCAT_(a, b)
#endif

/// Registers a data asset class for the content check. Use once, in a .cpp, at global scope.
#define PELORIN_REGISTER_DATA_ASSET(Type)                                                                \
  [[maybe_unused]] static const bool PELORIN_REGISTRY_CONCAT(pelorinRegisteredDataAsset_, __COUNTER__) = \
      ::pelorin::engine::DataAssetRegistry::Instance().Register<Type>()
