#pragma once
#include <memory>
#include <string>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace pelorin::game {

/// Base of the one-per-class settings assets: Instance() loads resources/settings/<ClassName>.json
/// on first use and keeps it. Without such an asset it is none, and the next read tries again; a
/// broken asset is none as well, and is not read again. Either problem is written to the log once, one
/// error line naming the file (and, for a broken one, the place and field), until Forget().
template <class T>
class SingletonData {
 public:
  /// The editor folder the assets are created in so they can be loaded by name.
  static constexpr const char* PathToResourcesFolder = "Assets/Resources";

  virtual ~SingletonData() = default;

  static T* Instance() {
    if (_instance || _broken) return _instance.get();
    const std::string name = engine::SimpleTypeName<T>();
    try {
      _instance = engine::LoadDataAsset<T>(name);
      if (!_instance) ReportOnce("The settings asset " + name + " is missing: " + engine::DataAssetPath(name).string());
    } catch (const std::exception& failure) {
      // The file will not mend itself during the run: reading it again would only repeat the report.
      _broken = true;
      ReportOnce("The settings asset " + name + " can't be used: " + failure.what());
    }
    return _instance.get();
  }
  /// Drops the loaded asset and what was reported, so that the next read loads it again (tests, content
  /// reloads).
  static void Forget() {
    _instance.reset();
    _broken = false;
    _reported = false;
  }

 private:
  static void ReportOnce(const std::string& problem) {
    if (_reported) return;
    _reported = true;
    engine::LogError(problem);
  }

  static inline std::unique_ptr<T> _instance;
  static inline bool _broken = false;
  static inline bool _reported = false;
};

}  // namespace pelorin::game
