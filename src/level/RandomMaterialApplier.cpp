/*
 * Runs one draw-and-paint step from two places, the start hook and the F key check, so both behave
 * alike.
 */
#include "level/RandomMaterialApplier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "framework/EnumerableSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomMaterialApplier);

namespace pelorin::game {

void RandomMaterialApplier::OnStart() { Apply(); }

void RandomMaterialApplier::OnFrameTick() {
  if (GetEngine().GetInput().GetKeyDown(engine::Key::F)) Apply();
}

void RandomMaterialApplier::Apply() {
  // Drawn before the renderer is looked up, so an empty `_materials` reaches GetRandomElement even
  // on an entity without a mesh renderer.
  const engine::Color color = EnumerableSugar::GetRandomElement(_materials);
  auto* renderer = Get<engine::MeshRenderer>();
  if (!renderer) {
    GetEngine().GetLog().Error("RandomMaterialApplier on " + GetName() + " has no mesh renderer");
    return;
  }
  renderer->GetMaterial().SetColor(color);
}

}  // namespace pelorin::game
