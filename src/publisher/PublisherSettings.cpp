/*
 * Loads the publisher settings on first use and returns the same object for the rest of the run,
 * so later edits to the file are not picked up until a restart.
 */
#include "publisher/PublisherSettings.h"

#include "engine/assets/DataAsset.h"
#include "engine/assets/DataAssetRegistry.h"
#include "engine/core/Log.h"

PELORIN_REGISTER_DATA_ASSET(pelorin::game::PublisherSettings);

namespace pelorin::game {

const PublisherSettings& PublisherSettings::Instance() {
  static const std::unique_ptr<PublisherSettings> settings = [] {
    try {
      // A null result skips this return and falls through to the defaults, as a caught exception
      // does.
      if (auto loaded = engine::LoadDataAsset<PublisherSettings>("PublisherSettings")) return loaded;
    } catch (const std::exception& failure) {
      engine::LogError(std::string("Publisher settings can't be read, using defaults: ") + failure.what());
    }
    return std::make_unique<PublisherSettings>();
  }();
  return *settings;
}

}  // namespace pelorin::game
