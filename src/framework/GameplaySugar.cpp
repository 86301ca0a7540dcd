#include "framework/GameplaySugar.h"

#include "engine/core/Failure.h"
#include "engine/tween/Tweens.h"

namespace pelorin::game {

using engine::Engine;
using engine::Entity;
using engine::Ref;

namespace {
/// A delayed call of the tweening library in real time: killing every tween (as leaving a scene does)
/// cancels it too.
void Later(float seconds, std::function<void()> call) {
  if (Engine::Current()) engine::Tweens::DelayedCall(seconds, std::move(call), true);
}
}  // namespace

bool GameplaySugar::IsObjectValid(const Entity* e, bool canBeNull) {
  if (engine::IsPresent(e)) return true;
  if (canBeNull) return false;
  // The argument whose activity was to change is the one reported as missing.
  throw engine::ArgumentMissing("gameObject");
}

void GameplaySugar::On(Entity* e, bool canBeNull) {
  if (IsObjectValid(e, canBeNull)) e->SetActive(true);
}

void GameplaySugar::Off(Entity* e, bool canBeNull) {
  if (IsObjectValid(e, canBeNull)) e->SetActive(false);
}

void GameplaySugar::On(Entity* e, float after, bool canBeNull) {
  if (!IsObjectValid(e, canBeNull)) return;
  Later(after, [target = Ref<Entity>(e), canBeNull] { On(target.Get(), canBeNull); });
}

void GameplaySugar::Off(Entity* e, float after, bool canBeNull) {
  if (!IsObjectValid(e, canBeNull)) return;
  Later(after, [target = Ref<Entity>(e), canBeNull] { Off(target.Get(), canBeNull); });
}

void GameplaySugar::Reactivate(Entity* e, bool canBeNull) {
  if (!IsObjectValid(e, canBeNull)) return;
  e->SetActive(false);
  e->SetActive(true);
}

void GameplaySugar::Reactivate(Entity* e, float delay, bool canBeNull) {
  if (!IsObjectValid(e, canBeNull)) return;
  e->SetActive(false);
  On(e, delay, canBeNull);
}

void GameplaySugar::SwitchActivity(Entity* e, bool canBeNull) {
  if (IsObjectValid(e, canBeNull)) e->SetActive(!e->IsActiveSelf());
}

void GameplaySugar::DeattachOn(Entity& e) {
  e.GetTransform().SetParent(nullptr, true);
  e.SetActive(true);
}

void GameplaySugar::OnAll(const std::vector<engine::Transform*>& transforms) {
  for (engine::Transform* t : transforms)
    if (t) On(*t);
}

void GameplaySugar::OffAll(const std::vector<engine::Transform*>& transforms) {
  for (engine::Transform* t : transforms)
    if (t) Off(*t);
}

void GameplaySugar::AfterCall(float delay, std::function<void()> action) {
  if (action) Later(delay, std::move(action));
}

int GameplaySugar::ToLayer(std::int32_t layerMask) {
  // A mask with the sign bit set reads as negative and names no single layer.
  if (layerMask <= 0) return -1;
  int layer = -1;
  for (auto mask = static_cast<std::uint32_t>(layerMask); mask != 0; mask >>= 1) ++layer;
  return layer;
}

void GameplaySugar::SetLayerRecursively(Entity* e, int layer) {
  if (!engine::IsPresent(e)) return;
  e->SetLayer(layer);
  for (std::size_t i = 0; i < e->GetTransform().ChildCount(); ++i)
    SetLayerRecursively(&e->GetTransform().GetChild(i).GetEntity(), layer);
}

}  // namespace pelorin::game
