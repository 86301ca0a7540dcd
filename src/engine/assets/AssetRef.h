#pragma once
#include <string>
#include <type_traits>

#include "engine/core/TypeName.h"

namespace pelorin::engine {

/// Where the files of an asset class live below the resource folder. A class names its own folder with
/// `static constexpr const char* kAssetFolder = "audio";`; data assets default to "settings".
template <class T>
constexpr const char* AssetFolderOf() {
  if constexpr (requires { T::kAssetFolder; }) return T::kAssetFolder;
  else return "settings";
}

/// The tag class of entity templates (resources/templates/<Name>.json).
struct TemplateAsset {
  static constexpr const char* kAssetFolder = "templates";
};

/// A reference to an asset by name: a data asset, a template, a clip. Empty (none) when the name is empty.
/// Loading checks that an asset of that name exists in T's folder.
template <class T>
struct AssetRef {
  std::string name;

  AssetRef() = default;
  AssetRef(std::string assetName) : name(std::move(assetName)) {}
  bool IsSet() const { return !name.empty(); }
  explicit operator bool() const { return IsSet(); }
  friend bool operator==(const AssetRef&, const AssetRef&) = default;
};

/// A template by name, the kind of field that the game clones at run time.
using TemplateRef = AssetRef<TemplateAsset>;

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::TemplateAsset, "Pelorin.TemplateAsset");
