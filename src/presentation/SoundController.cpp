/*
 * Keeps one static sound flag in step with the preferences store and the mixer, loading it at
 * creation and saving it on each toggle.
 */
#include "presentation/SoundController.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/store/Stores.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SoundController);

namespace pelorin::game {

void SoundController::OnCreate() {
  engine::Preferences& preferences = engine::Stores::Of(GetEngine()).GetPreferences();
  // Only a stored 1 means on; 2 would read as off.
  _soundEnabled = preferences.GetInt(kSoundEnabledKey, 1) == 1;
  Apply(GetEngine());
}

void SoundController::toggleSound() {
  _soundEnabled = !_soundEnabled;
  engine::Engine* engine = engine::Engine::Current();
  // Without an engine the flip stays in memory, and the next OnCreate replaces it with the stored
  // choice.
  if (!engine) return;
  engine::Stores::Of(*engine).GetPreferences().SetInt(kSoundEnabledKey, _soundEnabled ? 1 : 0);
  Apply(*engine);
}

void SoundController::Apply(engine::Engine& engine) {
  if (engine::AudioMixer* mixer = engine::AudioMixer::Of(engine)) mixer->SetMuted(!_soundEnabled);
}

}  // namespace pelorin::game
