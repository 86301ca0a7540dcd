#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// Points at the level's finish; set on the scene for designers' tools, read by no code.
class SceneContext : public engine::Behaviour {
 public:
  /// The level's Finish. The level objects sit above this folder, so the field holds it as a component:
  /// files name it with its class, {"entity": <the finish>, "component": "Qorra.Finish"}.
  engine::Ref<engine::Component> finish;

  static void Reflect(engine::TypeBuilder<SceneContext>& t) { PELORIN_FIELD(t, finish); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SceneContext, "Qorra.SceneContext");
