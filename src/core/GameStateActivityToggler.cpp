#include "core/GameStateActivityToggler.h"

#include "core/Window.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::GameStateActivityToggler);

namespace Qorra {

using Utilities::GameplaySugar;

void GameStateActivityToggler::Show(const Entities& list) {
  // An empty list, or one whose first entry is unset, means the designer left it blank.
  if (list.empty() || !list.front()) return;
  for (const auto& entity : list) {
    if (!entity) continue;
    const Window* window = entity->GetComponent<Window>();
    const float delay = window ? window->OpenDelay() : _delay;
    if (_toggleToActive) GameplaySugar::On(entity, delay);
    else GameplaySugar::Off(entity, delay);
  }
}

}  // namespace Qorra
