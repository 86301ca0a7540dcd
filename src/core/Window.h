#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace Qorra {

/// Marks an interface window; the activity toggler opens it after the window's own delay.
class Window : public Pelorin::Behaviour {
 public:
  float OpenDelay() const { return _openDelay; }

  static void Reflect(Pelorin::TypeBuilder<Window>& t) { t.Field("_openDelay", &Window::_openDelay); }

  /// Seconds of real time between the moment and the window switching. Set in the scene.
  float _openDelay = 0.0f;
};

}  // namespace Qorra
