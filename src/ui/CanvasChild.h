#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Moves its element under the scene's canvas before its first frame tick (the first canvas found),
/// keeping its world position: interface pieces of templates placed outside the canvas join it.
class CanvasChild : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<CanvasChild>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CanvasChild, "Qorra.UI.CanvasChild");
