#include "core/SwitchOff.h"

#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::SwitchOff);

namespace Qorra {

void SwitchOff::SwitchAt(GameState occasion) {
  if (occasion == _on) Utilities::GameplaySugar::Off(&GetEntity());
}

}  // namespace Qorra
