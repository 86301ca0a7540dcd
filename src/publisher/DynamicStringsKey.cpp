/*
 * Supplies the SDK's string configuration as one cached, read-only object. Instance obtains it
 * from StringKeyManger and keeps it until that manager flags an update, while Fields ties each
 * JSON name to its member. ShownValues passes the same table to StringKeySecrets to produce the
 * displayable list.
 */
#include "publisher/DynamicStringsKey.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "publisher/StringKeyManger.h"
#include "publisher/StringKeySecrets.h"

namespace pelorin::game {

std::shared_ptr<const DynamicStringsKey> DynamicStringsKey::instance;

// The strings are the names used in the file, so renaming a member must leave its string alone.
// kFieldCount has to change together with the table: one row too many does not compile.
const std::array<StringKeyField<DynamicStringsKey>, DynamicStringsKey::kFieldCount>& DynamicStringsKey::Fields() {
  static const std::array<StringKeyField<DynamicStringsKey>, kFieldCount> fields = {{
      {"AdjustDeeplink", &DynamicStringsKey::AdjustDeeplink},
      {"ADJUST_APP_TOKEN", &DynamicStringsKey::ADJUST_APP_TOKEN},
      {"GA_gameKey", &DynamicStringsKey::GA_gameKey},
      {"GA_secretKey", &DynamicStringsKey::GA_secretKey},
      {"APPLE_APP_ID", &DynamicStringsKey::APPLE_APP_ID},
      {"UMENG_APPKEY", &DynamicStringsKey::UMENG_APPKEY},
      {"UMENG_CHANNELID", &DynamicStringsKey::UMENG_CHANNELID},
      {"DEVICEINFO_IPHONE_TOKEN", &DynamicStringsKey::DEVICEINFO_IPHONE_TOKEN},
      {"DEVICEINFO_IPAD_TOKEN", &DynamicStringsKey::DEVICEINFO_IPAD_TOKEN},
      {"FIRST_RATE_TOKEN", &DynamicStringsKey::FIRST_RATE_TOKEN},
      {"INTERSITIAL_SHOW_COUNT_TOKEN", &DynamicStringsKey::INTERSITIAL_SHOW_COUNT_TOKEN},
      {"VIDEO_SHOW_COUNT_TOKEN", &DynamicStringsKey::VIDEO_SHOW_COUNT_TOKEN},
      {"SECOND_LAUNCH_DAY_TOKEN", &DynamicStringsKey::SECOND_LAUNCH_DAY_TOKEN},
      {"NATIVE_SHOW_TOKEN", &DynamicStringsKey::NATIVE_SHOW_TOKEN},
      {"VIDEO_AND_INTERITIAL_COUNT_TOKEN", &DynamicStringsKey::VIDEO_AND_INTERITIAL_COUNT_TOKEN},
      {"PLAY_10_TOKEN", &DynamicStringsKey::PLAY_10_TOKEN},
      {"GAME_FINISH", &DynamicStringsKey::GAME_FINISH},
      {"ADJUST_EVENT_RV24", &DynamicStringsKey::ADJUST_EVENT_RV24},
      {"ADJUST_EVENT_RVIV24", &DynamicStringsKey::ADJUST_EVENT_RVIV24},
      {"PrivacyURL", &DynamicStringsKey::PrivacyURL},
      {"ProtocolURL", &DynamicStringsKey::ProtocolURL},
      {"GameName", &DynamicStringsKey::GameName},
      {"GameType", &DynamicStringsKey::GameType},
      {"admobKey", &DynamicStringsKey::admobKey},
      {"VantoroAppName", &DynamicStringsKey::VantoroAppName},
      {"AppLovinSdkKey", &DynamicStringsKey::AppLovinSdkKey},
      {"VANTORO_SDK_APPID", &DynamicStringsKey::VANTORO_SDK_APPID},
  }};
  return fields;
}

// Callers share ownership, so an object obtained earlier stays valid and unchanged after a new
// reading replaces the cached one. Only engine::Failure is turned into a null result; other
// exceptions reach the caller and leave the cache as it was.
std::shared_ptr<const DynamicStringsKey> DynamicStringsKey::Instance() {
  StringKeyManger& manager = StringKeyManger::Instance();
  if (!instance || manager.isUndateStringKey) {
    try {
      instance = manager.StringsKey();
    } catch (const engine::Failure& failure) {
      // A broken file is a content problem: the SDK runs unconfigured and the next call reads again.
      engine::LogError(failure.what());
      // Drops the older configuration too, and the null makes the next call read again even if the
      // update flag is no longer set.
      instance = nullptr;
    }
  }
  return instance;
}

// A member shows up here only once it has a row in Fields.
std::vector<StringKeyEntry> DynamicStringsKey::ShownValues() const {
  return StringKeySecrets::ShownValues(*this, Fields());
}

}  // namespace pelorin::game
