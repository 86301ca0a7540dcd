#include "ui/LevelRewardLabel.h"

#include "core/Level.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CommonGameplayFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LevelRewardLabel);

namespace pelorin::game {

TrackableValue<float>* LevelRewardLabel::FindTrackable() {
  Level* level = CommonGameplayFacade::_level();
  if (!level) return nullptr;
  // The earlier value has no listener left (it was let go when the label was disabled).
  _reward = std::make_unique<TrackableValue<float>>(level->Reward());
  return _reward.get();
}

std::string LevelRewardLabel::ValueToText(float value) { return fmt::format("{}{}", _preText, QMath::Round(value)); }

}  // namespace pelorin::game
