#pragma once
#include "engine/assets/KeyNames.h"
#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Reflection.h"
#include "engine/input/Key.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Raises its event in each frame in which its key goes down.
class DoActionOnKeyDown : public SmartScript {
 public:
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<DoActionOnKeyDown>& t) {
    PELORIN_FIELD(t, keyCode);
    PELORIN_FIELD(t, action);
  }

  /// By name in files ("Space", "F", "Alpha1").
  engine::Key keyCode = engine::Key::None;
  engine::PersistentEvent<> action;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DoActionOnKeyDown, "Qorra.Common.DoActionOnKeyDown");
