#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "ui/TrackableValueUI.h"

namespace pelorin::game {

/// The level's reward multiplier, as "x" and the factor (x1, x1.5).
class LevelMultiplierLabel : public TrackableValueUI<float> {
 public:
  static void Reflect(engine::TypeBuilder<LevelMultiplierLabel>& t) { t.Base<TrackableValueUI<float>>(); }

 protected:
  /// The scene level's multiplier; none without a level.
  TrackableValue<float>* FindTrackable() override;
  std::string ValueToText(float value) override { return "x" + TrackableValueUI<float>::ValueToText(value); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LevelMultiplierLabel, "Qorra.LevelMultiplierLabel");
