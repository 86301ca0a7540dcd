#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SmartScript.h"
#include "presentation/AudioPlayer.h"

namespace pelorin::game {

/// Sounds the first hard hit of what it is put on and bursts sparks where it struck, then removes itself;
/// also gone, silently, after `_timeout` seconds without one. LevelSounds puts one on each thrown prop.
class ImpactSound : public SmartScript {
 public:
  void OnContact(const engine::Contact& contact) override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<ImpactSound>& t) {
    PELORIN_FIELD(t, _player);
    PELORIN_FIELD(t, _minSpeed);
    PELORIN_FIELD(t, _timeout);
    PELORIN_FIELD(t, _sparks);
    PELORIN_FIELD(t, _sparkCount);
  }

  /// Plays the hit.
  engine::Ref<AudioPlayer> _player;
  /// Impact speed that counts as a hit, world units per second.
  float _minSpeed = 3.0f;
  /// Seconds of scaled time it waits for a hit.
  float _timeout = 3.0f;
  /// Moved to the point of the hit, where it emits `_sparkCount` particles; shared by every throw, so
  /// the sparks of one hit live on while the next flies.
  engine::Ref<engine::ParticleSystem> _sparks;
  int _sparkCount = 14;

 private:
  float _age = 0.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ImpactSound, "ImpactSound");
