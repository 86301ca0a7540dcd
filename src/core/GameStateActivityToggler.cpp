/*
 * Walks the list handed over by a state callback and schedules the switch of its live entities,
 * skipping null entries.
 */
#include "core/GameStateActivityToggler.h"

#include "core/Window.h"
#include "framework/EnumerableSugar.h"
#include "framework/GameplaySugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::GameStateActivityToggler);

namespace pelorin::game {

void GameStateActivityToggler::Show(const Entities& list) {
  if (EnumerableSugar::IsNullOrEmpty(list)) return;
  for (const auto& entity : list) {
    if (!entity) continue;
    // The window's own delay also applies when switching off: with _delay 2 and OpenDelay 0.5, a
    // window switches after 0.5.
    const Window* window = entity->GetComponent<Window>();
    const float delay = window ? window->OpenDelay() : _delay;
    if (_toggleToActive) GameplaySugar::On(entity, delay);
    else GameplaySugar::Off(entity, delay);
  }
}

}  // namespace pelorin::game
