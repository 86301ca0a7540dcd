#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "presentation/AudioData.h"

namespace pelorin::game {

/// Plays a random clip of its audio data through the audio source on its entity. A looped player plays
/// a new random clip as soon as the last one ends (scaled time), until its entity is destroyed.
class AudioPlayer : public SmartScript {
 public:
  /// Chooses a clip and plays it; a looped player schedules the next Play after the clip's length.
  /// Fails with "You trying to get random element from null or empty list!" when there are no clips.
  /// Calling it again restarts a looped player's chain rather than starting a second one.
  void Play();
  /// Play() after `delay` seconds of scaled time.
  void Play(float delay);

  /// The source on this entity, its play-on-awake switched off (none when the entity has no source).
  engine::AudioSource* Source();
  /// The clips drawn from: those of `audioResource`, read at creation.
  const AudioData* Data() const { return _data.get(); }
  /// Gives the player its clips directly (code-built players); files name them in `audioResource`.
  void SetData(std::shared_ptr<const AudioData> data) { _data = std::move(data); }

  void OnCreate() override;
  /// Takes the source and, with playOnStart, plays.
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<AudioPlayer>& t) {
    PELORIN_FIELD(t, audioResource);
    PELORIN_FIELD(t, playOnStart);
    PELORIN_FIELD(t, isLooped);
    PELORIN_FIELD(t, clipsAlwaysDifferent);
    t.Method("Play", static_cast<void (AudioPlayer::*)()>(&AudioPlayer::Play));
  }

  /// The clips to draw from.
  engine::AssetRef<AudioData> audioResource;
  /// Plays once the player starts.
  bool playOnStart = false;
  /// Plays clip after clip for as long as the entity lives.
  bool isLooped = false;
  /// Never draws the clip that played last (with at least two different clips).
  bool clipsAlwaysDifferent = false;

 protected:
  engine::Ref<engine::AudioSource> audioSource;

 private:
  /// The name of the next clip to play.
  const std::string& ChooseClip() const;

  std::shared_ptr<const AudioData> _data;
  engine::DelayedCallId _nextLoop = 0;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AudioPlayer, "Qorra.Audio.AudioPlayer");
