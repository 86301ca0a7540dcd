#include "grabbables/Cube.h"

#include "core/HookProp.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/PlayerColliderMark.h"
#include "framework/QMath.h"
#include "presentation/QAnimation.h"
#include "ui/FlyingUISpawner.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::Cube);

namespace pelorin::game {

namespace {

// The player unit, reached through the collider marks it fills at its creation: the cube sits on a lower
// floor than the player and knows it only as a component with a position.
const engine::Component* ScenePlayer() {
  for (const PlayerColliderMark* mark : ComponentQueries::Finds<PlayerColliderMark>())
    if (const engine::Component* player = mark->GetPlayer<engine::Component>()) return player;
  return nullptr;
}

}  // namespace

void Cube::OnStart() {
  const engine::Vector3 start = GetTransform().GetPosition();
  if (JumpAnimation* jump = _jump.Get()) jump->Play(QMath::RandomPointInsideBox(3.0f, true));
  SendFlyingCoin(start);
  // The jump has just been aimed and started; played a second time it would start over from wherever it
  // has got to and land off its point.
  for (QAnimation* animation : GetEntity().GetComponents<QAnimation>())
    if (animation != _jump.Get()) animation->Play();

  engine::Engine& engine = GetEngine();
  engine.Delayed().After(
      1.0, [&engine] { engine.GetLog().Info("dffjfjdk"); }, engine::Clock::Real);

  if (const engine::Component* player = ScenePlayer();
      player && glm::distance(start, player->GetTransform().GetPosition()) < 0.01f)
    engine.Destroy(GetEntity());
}

void Cube::OnGameWin() {
  if (engine::Entity* dust = _dust.Get()) {
    // A burst kept inside the cube would go out with it: it is set free where it stands first.
    for (const engine::Transform* t = dust->GetTransform().GetParent(); t; t = t->GetParent())
      if (t == &GetTransform()) {
        dust->GetTransform().SetParent(nullptr, true);
        break;
      }
    dust->SetActive(false);
    dust->SetActive(true);
    // Effects play on their own only the first time they start.
    for (engine::ParticleSystem* effect : ComponentQueries::ChildrenGets<engine::ParticleSystem>(*dust)) effect->Play();
  }
  GetEntity().SetActive(false);
  if (GameStateMachine* machine = StateMachine()) machine->Push<HookProp>();
}

void Cube::SendFlyingCoin(const engine::Vector3& worldPosition) {
  // The coin is decoration: a scene without the interface's spawner simply shows none.
  if (FlyingUISpawner* spawner = CommonGameplayFacade::_flyingSpawner()) spawner->Spawn(worldPosition, false);
}

}  // namespace pelorin::game
