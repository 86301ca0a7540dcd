#pragma once
#include <memory>
#include <string>

#include "engine/assets/Reflection.h"
#include "publisher/VantoroVideoStatus.h"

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

  static void Reflect(Pelorin::TypeBuilder<PublisherSettings>& t) {
    using T = PublisherSettings;
    t.Field("interstitialId", &T::interstitialId).Field("interstitialSeconds", &T::interstitialSeconds);
    t.Field("videoSeconds", &T::videoSeconds).Field("videoOutcome", &T::videoOutcome);
    t.Field("reviewUrl", &T::reviewUrl).Field("privacyUrl", &T::privacyUrl).Field("followUsUrl", &T::followUsUrl);
  }

  /// The loaded settings (a new asset's values when the file is missing or wrong, which is logged).
  static const PublisherSettings& Instance();
};
