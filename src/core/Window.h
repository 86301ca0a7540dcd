#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Marks an interface window; the activity toggler opens it after the window's own delay.
class Window : public engine::Behaviour {
 public:
  float OpenDelay() const { return _openDelay; }

  static void Reflect(engine::TypeBuilder<Window>& t) { PELORIN_FIELD(t, _openDelay); }

  /// Seconds of real time between the moment and the window switching. Set in the scene.
  float _openDelay = 0.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Window, "Qorra.Window");
