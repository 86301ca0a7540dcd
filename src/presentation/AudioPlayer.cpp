#include "presentation/AudioPlayer.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/EnumerableSugar.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::AudioPlayer);

namespace pelorin::game {

void AudioPlayer::OnCreate() {
  if (_data || !audioResource.IsSet()) return;
  try {
    _data = engine::Load(audioResource);
  } catch (const std::exception& failure) {
    engine::LogError("The audio player " + GetEntity().GetName() + " can't read its audio data " + audioResource.name +
                     ": " + failure.what());
  }
  if (!_data)
    engine::LogError("The audio player " + GetEntity().GetName() + " has no audio data " + audioResource.name);
}

engine::AudioSource* AudioPlayer::Source() {
  if (!audioSource) {
    audioSource = engine::Ref<engine::AudioSource>(Get<engine::AudioSource>());
    // The player decides when its source sounds.
    if (audioSource) audioSource->SetPlayOnAwake(false);
  }
  return audioSource.Get();
}

void AudioPlayer::OnStart() {
  Source();
  if (playOnStart) Play();
}

const std::string& AudioPlayer::ChooseClip() const {
  // Without audio data the list is missing, which the pick refuses as it refuses an empty one.
  const std::vector<engine::AssetRef<engine::AudioClip>>* clips = _data ? &_data->clips : nullptr;
  // One clip is no choice: taking it without a draw leaves the program's random sequence to play.
  if (clips && clips->size() == 1) return clips->front().name;
  const engine::AssetRef<engine::AudioClip>* chosen = &EnumerableSugar::GetRandomElement(clips);
  if (clipsAlwaysDifferent && audioSource) {
    const std::string& last = audioSource->GetClipName();
    // Drawn again until it differs; a list of one clip (or of one clip many times) keeps it.
    const bool anotherExists =
        std::any_of(clips->begin(), clips->end(), [&](const auto& clip) { return clip.name != last; });
    while (anotherExists && chosen->name == last) chosen = &EnumerableSugar::GetRandomElement(clips);
  }
  return chosen->name;
}

void AudioPlayer::Play() {
  engine::AudioSource* source = Source();
  const std::string& clip = ChooseClip();
  if (!source) {
    engine::LogError("The audio player " + GetEntity().GetName() + " has no audio source to play " + clip);
    return;
  }
  source->SetClipName(clip);
  source->Play();
  if (!isLooped) return;
  GetEngine().Delayed().Cancel(_nextLoop);
  _nextLoop = 0;
  // A clip that could not be read has no length: looping on it would retry every frame.
  if (!source->GetClip()) return;
  _nextLoop = GetEngine().Delayed().After(
      source->GetClip()->Length(),
      [self = engine::Ref<AudioPlayer>(this)] {
        if (self) self->Play();
      },
      engine::Clock::Scaled, engine::Ref<engine::Object>(this));
}

void AudioPlayer::Play(float delay) {
  GetEngine().Delayed().After(
      delay,
      [self = engine::Ref<AudioPlayer>(this)] {
        if (self) self->Play();
      },
      engine::Clock::Scaled, engine::Ref<engine::Object>(this));
}

}  // namespace pelorin::game
