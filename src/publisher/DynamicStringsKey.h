#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "publisher/StringKeyField.h"

namespace pelorin::game {

/// The SDK's per-game configuration: its application identifier, the keys and tokens of the services it
/// forwards to, event tokens, the privacy and terms links and the game's name. Read from the string-key
/// resource "VantoroJSON/StringKey_Android" (see StringKeyManger for the file's encoding); the game's own
/// code reads none of it. Members the file leaves out stay empty.
class DynamicStringsKey {
 public:
  std::string AdjustDeeplink;
  std::string ADJUST_APP_TOKEN;
  std::string GA_gameKey;
  std::string GA_secretKey;
  std::string APPLE_APP_ID;
  std::string UMENG_APPKEY;
  std::string UMENG_CHANNELID;
  std::string DEVICEINFO_IPHONE_TOKEN;
  std::string DEVICEINFO_IPAD_TOKEN;
  std::string FIRST_RATE_TOKEN;
  std::string INTERSITIAL_SHOW_COUNT_TOKEN;
  std::string VIDEO_SHOW_COUNT_TOKEN;
  std::string SECOND_LAUNCH_DAY_TOKEN;
  std::string NATIVE_SHOW_TOKEN;
  std::string VIDEO_AND_INTERITIAL_COUNT_TOKEN;
  std::string PLAY_10_TOKEN;
  std::string GAME_FINISH;
  std::string ADJUST_EVENT_RV24;
  std::string ADJUST_EVENT_RVIV24;
  std::string PrivacyURL;
  std::string ProtocolURL;
  std::string GameName;
  std::string GameType;
  std::string admobKey;
  std::string VantoroAppName;
  std::string AppLovinSdkKey;
  std::string VANTORO_SDK_APPID;

  static constexpr std::size_t kFieldCount = 27;
  /// The members in file order, by their JSON names.
  static const std::array<StringKeyField<DynamicStringsKey>, kFieldCount>& Fields();

  /// The configuration, read once and cached; read again after the string-key file was written
  /// (StringKeyManger::isUndateStringKey). Null when the resource is missing, empty or can't be decoded:
  /// the reason is logged at error level and the next call tries again.
  static std::shared_ptr<const DynamicStringsKey> Instance();

  /// Every member with its value as an overlay may show it (secrets masked, see StringKeySecrets).
  std::vector<StringKeyEntry> ShownValues() const;

  /// The cached object (null before the first reading and after a failed one).
  static std::shared_ptr<const DynamicStringsKey> instance;
};

}  // namespace pelorin::game
