#pragma once
#include <memory>
#include <string>

#include "engine/assets/Reflection.h"
#include "publisher/VantoroVideoStatus.h"

namespace pelorin::game {

/// The publisher core's keys, addresses and behaviour, from resources/settings/PublisherSettings.json.
/// Nothing here is a literal in code.
struct PublisherSettings {
  /// The interstitial placement identifier.
  std::string interstitialId = "pelorin-interstitial";
  /// Seconds the full-screen interstitial placeholder stays up in windowed play.
  float interstitialSeconds = 1.0f;
  /// Seconds the rewarded-video placeholder stays up in windowed play.
  float videoSeconds = 2.0f;
  /// What a rewarded video reports when it ends.
  VantoroVideoStatus videoOutcome = VantoroVideoStatus::SUCCESS;
  /// Where the rating, privacy and follow-us links lead (http or https only).
  std::string reviewUrl;
  std::string privacyUrl;
  std::string followUsUrl;

  static void Reflect(engine::TypeBuilder<PublisherSettings>& t) {
    PELORIN_FIELD(t, interstitialId);
    PELORIN_FIELD(t, interstitialSeconds);
    PELORIN_FIELD(t, videoSeconds);
    PELORIN_FIELD(t, videoOutcome);
    PELORIN_FIELD(t, reviewUrl);
    PELORIN_FIELD(t, privacyUrl);
    PELORIN_FIELD(t, followUsUrl);
  }

  /// The loaded settings (a new asset's values when the file is missing or wrong, which is logged).
  static const PublisherSettings& Instance();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::PublisherSettings, "PublisherSettings");
