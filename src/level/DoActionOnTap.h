#pragma once
#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Raises its event once for every touch that began in the frame (two fingers landing together raise
/// it twice); a mouse press counts as a touch.
class DoActionOnTap : public SmartScript {
 public:
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<DoActionOnTap>& t) { PELORIN_FIELD(t, action); }

  engine::PersistentEvent<> action;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DoActionOnTap, "Qorra.Common.DoActionOnTap");
