#pragma once
#include <functional>
#include <string>

#include "engine/assets/Reflection.h"
#include "publisher/VantoroSingleBehaviour.h"
#include "publisher/VantoroVideoStatus.h"

namespace pelorin::game {

/// Asks the ad manager for a rewarded video and turns its outcome into the caller's two actions: a
/// SUCCESS calls `success`; no network, a video not ready, a failure or a cancel end in `not_success`,
/// after a popup saying why when `showPop` is set. SHOW and CLOSE only report. One per run.
class VTRewardAd : public VantoroSingleBehaviour<VTRewardAd> {
 public:
  /// The popups' texts, terms of the localisation.
  static constexpr const char* kNoNetTerm = "AD/NONET";
  static constexpr const char* kNotReadyTerm = "AD/NOREADY";
  static constexpr const char* kBreakTerm = "AD/BREAK";

  /// Shows a rewarded video placed at `position` (click, show and reward place alike). Missing actions
  /// are never called.
  void ShowRV(const std::string& position, std::function<void()> success, std::function<void()> not_success = {},
              bool showPop = false);

  static void Reflect(engine::TypeBuilder<VTRewardAd>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VTRewardAd, "VTRewardAd");
