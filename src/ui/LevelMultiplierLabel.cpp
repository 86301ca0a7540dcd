/*
 * Binds the label to the multiplier held inside the scene's level, borrowed so that disabling
 * skips a level that is already gone.
 */
#include "ui/LevelMultiplierLabel.h"

#include "core/Level.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CommonGameplayFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LevelMultiplierLabel);

namespace pelorin::game {

TrackableValue<float>* LevelMultiplierLabel::FindTrackable() {
  Level* level = CommonGameplayFacade::_level();
  if (!level) return nullptr;
  Borrow(*level);
  return &level->RewardMultiplier;
}

}  // namespace pelorin::game
