#pragma once
#include <memory>
#include <string>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace Qorra::Utilities {

/// Base of the one-per-class settings assets: Instance() loads resources/settings/<ClassName>.json
/// on first use and keeps it. Without such an asset it is none, and the next read tries again; a
/// broken asset is reported in the log (file and field) and is none as well.
template <class T>
class SingletonData {
 public:
  /// The editor folder the assets are created in so they can be loaded by name.
  static constexpr const char* PathToResourcesFolder = "Assets/Resources";

  virtual ~SingletonData() = default;

  static T* Instance() {
    if (!_instance) {
      try {
        _instance = Pelorin::LoadDataAsset<T>(Pelorin::SimpleTypeName<T>());
      } catch (const std::exception& failure) {
        Pelorin::LogError("The settings asset " + Pelorin::SimpleTypeName<T>() + " could not be loaded: " +
                          failure.what());
      }
    }
    return _instance.get();
  }
  /// Drops the loaded asset, so that the next read loads it again (tests, content reloads).
  static void Forget() { _instance.reset(); }

 private:
  static inline std::unique_ptr<T> _instance;
};

}  // namespace Qorra::Utilities
