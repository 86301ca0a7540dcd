#pragma once
#include <memory>
#include <string>

#include "engine/assets/Reflection.h"
#include "ui/TrackableValueUI.h"

namespace pelorin::game {

/// The level's reward as it was when the label was enabled (later changes of the multiplier are not
/// followed), after a text of its own.
class LevelRewardLabel : public TrackableValueUI<float> {
 public:
  static void Reflect(engine::TypeBuilder<LevelRewardLabel>& t) {
    t.Base<TrackableValueUI<float>>();
    PELORIN_FIELD(t, _preText);
  }

  /// Written before the amount.
  std::string _preText;

 protected:
  /// A value of the label's own holding the scene level's reward now; none without a level.
  TrackableValue<float>* FindTrackable() override;
  std::string ValueToText(float value) override;
  std::string FloatToText(float value) override { return ValueToText(value); }

 private:
  std::unique_ptr<TrackableValue<float>> _reward;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LevelRewardLabel, "Qorra.UI.LevelRewardLabel");
