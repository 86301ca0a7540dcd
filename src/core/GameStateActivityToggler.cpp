#include "core/GameStateActivityToggler.h"

#include "core/Window.h"
#include "framework/EnumerableSugar.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(Qorra::GameStateActivityToggler);

namespace Qorra {

using Utilities::GameplaySugar;

void GameStateActivityToggler::Show(const Entities& list) {
  if (Utilities::EnumerableSugar::IsNullOrEmpty(list)) return;
  for (const auto& entity : list) {
    if (!entity) continue;
    const Window* window = entity->GetComponent<Window>();
    const float delay = window ? window->OpenDelay() : _delay;
    if (_toggleToActive) GameplaySugar::On(entity, delay);
    else GameplaySugar::Off(entity, delay);
  }
}

}  // namespace Qorra
