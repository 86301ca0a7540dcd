#pragma once
#include "presentation/AudioPlayer.h"

namespace pelorin::game {

/// A sound player that lives from its first scene until the program quits (music, ambience): the first
/// one made moves to the scene that survives scene loads, and one made while another exists destroys its
/// own entity, so later scenes that carry their own copy keep the first one playing.
class CrossSceneAudio : public AudioPlayer {
 public:
  void OnCreate() override;
  void OnStart() override;

  static void Reflect(engine::TypeBuilder<CrossSceneAudio>& t) { t.Base<AudioPlayer>(); }

 private:
  bool _duplicate = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CrossSceneAudio, "Qorra.Audio.CrossSceneAudio");
