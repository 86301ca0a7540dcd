/*
 * Starts one separate colour tween per mesh renderer when the level is lost and keeps no handle to
 * it, so the fades run on by themselves.
 */
#include "presentation/DeathFade.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DeathFade);

namespace pelorin::game {

void DeathFade::OnGameLose() {
  for (engine::MeshRenderer* renderer : ChildrenGets<engine::MeshRenderer>()) {
    // The two lambdas outlive this loop, so they test a Ref; a raw pointer would dangle once the
    // mesh is destroyed.
    engine::Ref<engine::MeshRenderer> ref(renderer);
    auto tween = engine::Tweens::ColorTo([ref] { return ref ? ref->GetMaterial().GetColor() : engine::Color(); },
                                         [ref](const engine::Color& c) {
                                           if (ref) ref->GetMaterial().SetColor(c);
                                         },
                                         _color, std::max(_duration, 0.0f));
    // Negative settings count as 0: a delay of -0.5 adds no wait.
    tween->SetDelay(std::max(_delay, 0.0f));
    // The tween goes with the mesh.
    tween->SetTarget(engine::Ref<engine::Object>(renderer));
  }
}

}  // namespace pelorin::game
