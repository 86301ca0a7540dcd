#pragma once
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {
class Camera;
class Engine;
class Transform;
}  // namespace pelorin::engine

namespace pelorin::game {

/// The bot's one finger on the screen. It presses, holds and lifts through the engine's input queue, as a
/// finger on the glass does: nothing it does reaches the game except as pointer events. While it is held
/// on something of the world it follows that thing on the screen, so a moving limb stays under it.
class BotFinger {
 public:
  /// What a touch lands on: a screen point, or a place of the world seen through the main camera (with
  /// `screen` the first point pressed; the finger keeps its offset from the place while it moves).
  struct Aim {
    engine::Vector2 screen{0.0f};
    engine::Ref<engine::Transform> follow;
  };

  /// Presses in the next frame and lifts `holdFrames` frames later. Ignored while a touch is on.
  void Tap(const Aim& aim, int holdFrames);
  /// A touch is on the screen or waiting to land.
  bool IsBusy() const { return _phase != Phase::Free; }
  /// Where the finger is now (or was last).
  engine::Vector2 Position() const { return _position; }

  /// Queues this frame's pointer events; called as each frame's input is gathered.
  void Step(engine::Engine& engine);
  /// Lifts the finger at once (the level went away under it) without a release event.
  void Forget() { _phase = Phase::Free; }

  /// The screen point of a world position through the main camera; none when it is behind the camera.
  static std::optional<engine::Vector2> OnScreen(engine::Engine& engine, const engine::Vector3& world);
  /// The same through a camera already found (none: nowhere).
  static std::optional<engine::Vector2> OnScreen(const engine::Camera* camera, const engine::Vector3& world);

 private:
  enum class Phase { Free, Landing, Held };
  engine::Vector2 Resolve(engine::Engine& engine);

  Phase _phase = Phase::Free;
  Aim _aim;
  /// From the followed place's screen point to the finger.
  engine::Vector2 _offset{0.0f};
  int _holdLeft = 0;
  engine::Vector2 _position{0.0f};
};

}  // namespace pelorin::game
