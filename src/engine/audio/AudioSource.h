#pragma once
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace pelorin::engine {

/// Plays a clip through the engine's mixer. Playback runs in real time (the time scale does not slow
/// it); disabling the source or deactivating its entity stops it.
class AudioSource : public Behaviour {
 public:
  const AudioClipPtr& GetClip() const { return _clip; }
  /// Changing the clip stops what is playing.
  void SetClip(AudioClipPtr clip);
  /// The clip's name in resources/audio, as files write it ("" for none).
  const std::string& GetClipName() const { return _clipName.name; }
  /// Plays the resource clip of that name from now on, read through the mixer's cache. A clip that
  /// can't be read leaves the source without one, with an error line. The clip already set is kept as it
  /// plays; another one stops what is playing.
  void SetClipName(std::string name);

  /// Starts the clip from its beginning (again, if it was playing). Without a clip nothing plays.
  void Play();
  void Stop();
  bool IsPlaying() const { return _playing; }
  /// Seconds into the clip.
  float GetTime() const;

  /// 0..1.
  float GetVolume() const { return _volume; }
  void SetVolume(float volume);
  /// Playback speed; 1 is as recorded. Above 0.
  float GetPitch() const { return _pitch; }
  void SetPitch(float pitch);
  /// Whether the clip starts over when it ends.
  bool IsLooping() const { return _loop; }
  void SetLooping(bool loop) { _loop = loop; }
  /// Whether the clip plays as soon as the source is enabled.
  bool IsPlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }
  bool IsMuted() const { return _mute; }
  void SetMuted(bool mute) { _mute = mute; }

  /// Reads the clip a file names.
  void OnValidate() override;
  /// Reads the named clip if a copy brought only its name.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(TypeBuilder<AudioSource>& t);

  /// Adds `frames` frames of this source at `rate` into `out` (interleaved, `channels` wide) and moves
  /// on; called by the mixer.
  void MixInto(float* out, int frames, int channels, int rate, float gain);

 private:
  void LoadNamedClip();

  AudioClipPtr _clip;
  AssetRef<AudioClip> _clipName;
  double _position = 0.0;  // in clip frames
  /// 0..1.
  float _volume = 1.0f;
  /// Playback speed, above 0.
  float _pitch = 1.0f;
  bool _loop = false;
  bool _playOnAwake = true;
  bool _mute = false;
  bool _playing = false;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::AudioSource, "Pelorin.AudioSource");
