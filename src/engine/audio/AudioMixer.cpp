/*
 * Once per frame, at the end-of-frame stage, this asks the backend how many frames the unscaled
 * frame time calls for, sums the playing sources into one reused buffer and submits it. Sources
 * join the voice list through Add and leave it when Mix finds them stopped or gone. Clips are
 * cached apart from this, by file path.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"

namespace pelorin::engine {

AudioMixer::AudioMixer(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
  PELORIN_ASSERT(_backend != nullptr, "The mixer needs a backend; use SilentAudioBackend without a device");
}

AudioMixer* AudioMixer::Of(Engine& engine) { return engine.GetModule<AudioMixer>(); }

void AudioMixer::OnStage(FrameStage stage, Engine& engine) {
  if (stage != FrameStage::EndOfFrame) return;
  Mix(_backend->FramesWanted(engine.GetTime().UnscaledDeltaTime()));
}

void AudioMixer::Add(AudioSource& source) {
  const Ref<AudioSource> ref(&source);
  // A source listed twice would be added twice in each Mix and run through its clip too fast.
  if (std::find(_voices.begin(), _voices.end(), ref) == _voices.end()) _voices.push_back(ref);
}

std::size_t AudioMixer::VoiceCount() const {
  return static_cast<std::size_t>(
      std::count_if(_voices.begin(), _voices.end(), [](const Ref<AudioSource>& v) { return v && v->IsPlaying(); }));
}

void AudioMixer::SetMasterVolume(float volume) { _master = std::clamp(volume, 0.0f, 1.0f); }

void AudioMixer::Mix(int frames) {
  // Runs before the early return, so finished voices are dropped even when no frames are wanted.
  std::erase_if(_voices, [](const Ref<AudioSource>& v) { return !v || !v->IsPlaying(); });
  if (frames <= 0) return;
  const int channels = _backend->Channels();
  // Sources add into the buffer, so it must start at zero; 480 stereo frames take 960 floats.
  _buffer.assign(static_cast<std::size_t>(frames) * channels, 0.0f);
  const float volume = _muted ? 0.0f : _master;
  for (const auto& v : _voices)
    if (AudioSource* s = v.Get()) s->MixInto(_buffer.data(), frames, channels, _backend->SampleRate(), volume);
  // Many loud sources at once clip rather than wrap around in the device's integer format.
  for (float& s : _buffer) s = std::clamp(s, -1.0f, 1.0f);
  _backend->Submit(_buffer.data(), frames);
}

AudioClipPtr AudioMixer::GetClip(const std::string& name) {
  std::error_code error;
  const std::filesystem::path file = AudioClip::PathOf(name);
  std::filesystem::path key = std::filesystem::weakly_canonical(file, error);
  // Without a resolved path, the key is tidied as text only: a/../b.wav becomes b.wav.
  if (error) key = file.lexically_normal();
  if (auto it = _clips.find(key.string()); it != _clips.end()) return it->second;
  AudioClipPtr clip = AudioClip::LoadWav(file);
  _clips.emplace(key.string(), clip);
  return clip;
}

}  // namespace pelorin::engine
