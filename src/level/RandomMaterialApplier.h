#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Gives the mesh renderer on its entity a material drawn from a list at start, and a new draw each
/// time F goes down. Our materials are flat colours, so the list holds each material as its colour; the
/// renderer gets a material of its own. An empty list fails as GetRandomElement does.
class RandomMaterialApplier : public SmartScript {
 public:
  /// Draws a material and puts it on the renderer.
  void Apply();

  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<RandomMaterialApplier>& t) { PELORIN_FIELD(t, _materials); }

  /// The colours to draw from, 0..1 per channel.
  std::vector<engine::Color> _materials;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RandomMaterialApplier, "Qorra.RandomMaterialApplier");
