#include "core/SwitchOff.h"

#include "framework/GameplaySugar.h"

namespace Qorra {

void SwitchOff::SwitchAt(GameState occasion) {
  if (occasion == _on) Utilities::GameplaySugar::Off(&GetEntity());
}

}  // namespace Qorra
