/*
 * Turns hook and door events into sounds and haptics. OnStart subscribes once to the hooks and
 * doors it finds then, so later ones go unheard; the handlers pick a player and pass it to PlayOn,
 * and some also call Buzz.
 */
#include "presentation/LevelSounds.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "level/KillTaskDoor.h"
#include "player/HookState.h"
#include "player/HookTargetType.h"
#include "player/MyHook.h"
#include "presentation/ImpactSound.h"
#include "presentation/VibrationController.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::LevelSounds);

namespace pelorin::game {

void LevelSounds::OnStart() {
  const engine::Ref<engine::Object> owner(this);
  for (MyHook* hook : GetEngine().Finds<MyHook>()) {
    hook->OnHook.Add([this](MyHook* h, bool anchored) { OnShot(h, anchored); }, owner);
    hook->OnThrow.Add([this](MyHook* h, engine::Transform* prop) { OnThrown(h, prop); }, owner);
  }
  for (KillTaskDoor* door : GetEngine().Finds<KillTaskDoor>())
    door->Opened.Add(
        [this] {
          PlayOn(_door);
          Buzz(engine::HapticType::Success);
        },
        owner);
}

void LevelSounds::PlayOn(const engine::Ref<AudioPlayer>& player, float delay) {
  if (!player) return;
  if (delay > 0.0f) player->Play(delay);
  else player->Play();
}

void LevelSounds::Buzz(engine::HapticType type) {
  // Through the controller, so the player's vibration switch holds.
  if (VibrationController* vibrations = VibrationController::instance()) vibrations->playVibration(type);
}

void LevelSounds::OnShot(MyHook* hook, bool anchored) {
  if (!hook) return;
  // A break replaces the whole shot: returning here keeps the cable, hook and pull sounds out of
  // it.
  if (hook->GetCurrentTarget() == HookTargetType::BrokenProp) {
    PlayOn(_break);
    Buzz(engine::HapticType::HeavyImpact);
    return;
  }
  PlayOn(_cableFire);
  Buzz(engine::HapticType::LightImpact);
  // By default the bite follows the cable by 0.06 seconds; a shot that neither anchors nor drags
  // sounds the cable alone.
  if (anchored) PlayOn(_hookHit, _hookHitDelay);
  else if (hook->GetState() == HookState::DragProp) PlayOn(_pull);
}

void LevelSounds::OnThrown(MyHook*, engine::Transform* prop) {
  PlayOn(_throw);
  // One of the two is enough, since ImpactSound checks each before using it.
  if (!prop || (!_hit && !_hitSparks)) return;
  auto& impact = prop->GetEntity().AddComponent<ImpactSound>();
  impact._player = _hit;
  impact._sparks = _hitSparks;
  // `_timeout` and `_sparkCount` keep ImpactSound's defaults, 3 seconds and 14 particles.
  impact._minSpeed = _hitSpeed;
}

}  // namespace pelorin::game
