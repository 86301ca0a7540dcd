#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/haptics/HapticType.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SmartScript.h"
#include "presentation/AudioPlayer.h"

namespace pelorin::game {

class MyHook;

/// The sounds of play, from one entity of the level. At start it listens to every hand of the scene and
/// to every kill-task door: a shot sounds the cable leaving the hand, then the hook biting into an anchor
/// or the reel pulling a prop, or a breakable shattering; a throw sounds the throw and then the thrown
/// prop's first hard hit; an opening door sounds its own. Each sound plays on a sound player of this
/// entity, so it lasts when what made it is gone. A missing player leaves its sound out. Shots, breaks
/// and the door also buzz the phone through the VibrationController, when there is one. The thrown prop's
/// first hard hit also bursts `_hitSparks` where it struck.
class LevelSounds : public SmartScript {
 public:
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<LevelSounds>& t) {
    PELORIN_FIELD(t, _cableFire);
    PELORIN_FIELD(t, _hookHit);
    PELORIN_FIELD(t, _pull);
    PELORIN_FIELD(t, _throw);
    PELORIN_FIELD(t, _hit);
    PELORIN_FIELD(t, _break);
    PELORIN_FIELD(t, _door);
    PELORIN_FIELD(t, _hookHitDelay);
    PELORIN_FIELD(t, _hitSpeed);
    PELORIN_FIELD(t, _hitSparks);
  }

  engine::Ref<AudioPlayer> _cableFire;
  engine::Ref<AudioPlayer> _hookHit;
  engine::Ref<AudioPlayer> _pull;
  engine::Ref<AudioPlayer> _throw;
  engine::Ref<AudioPlayer> _hit;
  engine::Ref<AudioPlayer> _break;
  engine::Ref<AudioPlayer> _door;
  /// Seconds of scaled time from the cable leaving the hand to the hook biting, as the ear expects.
  float _hookHitDelay = 0.06f;
  /// Impact speed of a thrown prop that counts as a hit, world units per second.
  float _hitSpeed = 3.0f;
  /// Sparks of a thrown prop's hit (none: no sparks).
  engine::Ref<engine::ParticleSystem> _hitSparks;

 private:
  void OnShot(MyHook* hook, bool anchored);
  void OnThrown(MyHook* hook, engine::Transform* prop);
  static void PlayOn(const engine::Ref<AudioPlayer>& player, float delay = 0.0f);
  static void Buzz(engine::HapticType type);
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LevelSounds, "LevelSounds");
