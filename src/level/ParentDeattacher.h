#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Leaves its parent at start, keeping its world placement.
class ParentDeattacher : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<ParentDeattacher>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ParentDeattacher, "ParentDeattacher");
