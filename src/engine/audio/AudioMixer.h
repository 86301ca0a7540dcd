#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

class AudioSource;

/// Mixes every playing audio source into its backend, once per frame at FrameStage::EndOfFrame, as
/// much sound as the backend asks for. Also keeps the resource clips its sources play, each file read once.
class AudioMixer : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Audio; }
  explicit AudioMixer(std::unique_ptr<AudioBackend> backend);

  /// The engine's mixer, or nullptr when it runs without sound.
  static AudioMixer* Of(Engine& engine);

  void OnStage(FrameStage stage, Engine& engine) override;

  /// Mixes `frames` frames now and hands them to the backend.
  void Mix(int frames);

  /// Starts mixing a source; AudioSource::Play calls this.
  void Add(AudioSource& source);
  /// How many sources are being mixed.
  std::size_t VoiceCount() const;

  /// Multiplies every source, 0..1.
  float GetMasterVolume() const { return _master; }
  void SetMasterVolume(float volume);
  /// The player's sound switch: while muted every source keeps playing (and its place in the clip moves
  /// on) but nothing is heard. Apart from the master volume, so switching back restores the same mix.
  bool IsMuted() const { return _muted; }
  void SetMuted(bool muted) { _muted = muted; }

  /// A resource clip by name ("coin" is resources/audio/coin.wav), read once and shared by every source
  /// that names it. Kept by the file's resolved path, so the same name under another resource folder is
  /// another clip. Fails as AudioClip::Load does; a failed read is not kept and is tried again next time.
  AudioClipPtr GetClip(const std::string& name);
  /// How many clips the mixer keeps.
  std::size_t CachedClipCount() const { return _clips.size(); }

  AudioBackend& Backend() { return *_backend; }

 private:
  std::unique_ptr<AudioBackend> _backend;
  std::vector<Ref<AudioSource>> _voices;
  std::vector<float> _buffer;
  std::map<std::string, AudioClipPtr> _clips;
  float _master = 1.0f;
  bool _muted = false;
};

}  // namespace pelorin::engine
