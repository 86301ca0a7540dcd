#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Reflection.h"
#include "engine/audio/AudioClip.h"

namespace pelorin::game {

/// A list of clips that one sound player draws from (resources/settings/<name>.json,
/// "$type": "Qorra.Audio.AudioData"): the variations of one sound.
class AudioData {
 public:
  /// Clips by their name in resources/audio.
  std::vector<engine::AssetRef<engine::AudioClip>> clips;

  static void Reflect(engine::TypeBuilder<AudioData>& t) { PELORIN_FIELD(t, clips); }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::AudioData, "Qorra.Audio.AudioData");
