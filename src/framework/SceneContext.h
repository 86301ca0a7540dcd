#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Qorra {

/// Points at the level's finish; set on the scene for designers' tools, read by no code.
class SceneContext : public Pelorin::Behaviour {
 public:
  /// The level's Finish. The level objects sit above this folder, so the field holds it as a component:
  /// files name it with its class, {"entity": <the finish>, "component": "Qorra.Finish"}.
  Pelorin::Ref<Pelorin::Component> finish;

  static void Reflect(Pelorin::TypeBuilder<SceneContext>& t) { t.Field("finish", &SceneContext::finish); }
};

}  // namespace Qorra
