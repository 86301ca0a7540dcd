#pragma once
#include <array>
#include <string>
#include <vector>

#include "publisher/StringKeyField.h"

namespace pelorin::game {

/// The build settings the publisher's editor tool keeps beside the project (product name, version,
/// bundle and team identifiers), read from StringKeyManger::BuildJsonPath. On a device the file is
/// normally absent and the settings are empty.
class SettingStringsKey {
 public:
  std::string productName;
  std::string bundleVersion;
  std::string BundleID;
  std::string DeveloperTeamID;

  static constexpr std::size_t kFieldCount = 4;
  /// The members in file order, by their JSON names.
  static const std::array<StringKeyField<SettingStringsKey>, kFieldCount>& Fields();

  /// Reads the build-settings file on every call (no caching) and keeps the result in `instance`. Empty
  /// settings when the file is missing or can't be decoded; either is logged at error level.
  static SettingStringsKey Instance();

  /// Every member with its value as an overlay may show it.
  std::vector<StringKeyEntry> ShownValues() const;

  /// The settings of the last reading.
  static SettingStringsKey instance;
};

}  // namespace pelorin::game
