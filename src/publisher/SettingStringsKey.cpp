/*
 * Reads the build settings into a shared static and returns a copy, which later readings don't
 * change. One table pairs each JSON name with its member, and ShownValues hands it on to list the
 * values.
 */
#include "publisher/SettingStringsKey.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "publisher/StringKeyManger.h"
#include "publisher/StringKeySecrets.h"

namespace pelorin::game {

SettingStringsKey SettingStringsKey::instance;

const std::array<StringKeyField<SettingStringsKey>, SettingStringsKey::kFieldCount>& SettingStringsKey::Fields() {
  // A new member needs a row here and a higher kFieldCount: a surplus row does not compile, but a
  // missing one leaves an empty entry.
  static const std::array<StringKeyField<SettingStringsKey>, kFieldCount> fields = {{
      {"productName", &SettingStringsKey::productName},
      {"bundleVersion", &SettingStringsKey::bundleVersion},
      {"BundleID", &SettingStringsKey::BundleID},
      {"DeveloperTeamID", &SettingStringsKey::DeveloperTeamID},
  }};
  return fields;
}

SettingStringsKey SettingStringsKey::Instance() {
  try {
    instance = StringKeyManger::Instance().SettingKey();
  } catch (const engine::Failure& failure) {
    engine::LogError(failure.what());
    // Clears the static too, so values from an earlier reading don't outlive a failed one.
    instance = SettingStringsKey();
  }
  return instance;
}

std::vector<StringKeyEntry> SettingStringsKey::ShownValues() const {
  return StringKeySecrets::ShownValues(*this, Fields());
}

}  // namespace pelorin::game
