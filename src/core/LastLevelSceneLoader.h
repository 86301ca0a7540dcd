#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// The start scene's loader: sends the two start events, then a tenth of a second later (real time)
/// loads the level played last. With `_waitForPlay` the start screen shows first: the tenth of a second
/// is counted from the first Play() (the play button's click), and nothing loads before it.
class LastLevelSceneLoader : public engine::Behaviour {
 public:
  void OnStart() override;
  /// Starts the wait for the load; later calls change nothing.
  void Play();
  /// Whether the load was asked for (at the start, or by Play while waiting for it).
  bool IsLoadAsked() const { return _loadAsked; }

  static void Reflect(engine::TypeBuilder<LastLevelSceneLoader>& t) {
    PELORIN_FIELD(t, _waitForPlay);
    t.Method("Play", &LastLevelSceneLoader::Play);
  }

  /// Wait for Play() instead of loading by itself.
  bool _waitForPlay = false;

 private:
  bool _loadAsked = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::LastLevelSceneLoader, "Qorra.Gameplay.LastLevelSceneLoader");
