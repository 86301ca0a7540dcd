#pragma once
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {
class Camera;
class Engine;
class Entity;
class Transform;
}  // namespace pelorin::engine

namespace pelorin::game {

class HookTarget;
class MyHook;

/// What the bot sees of a level, as a player looking at the screen would: which hook targets are in the
/// picture, which of them a press would land on, and which the hand has a clear line to. It reads the
/// scene, never changes it.
class BotSight {
 public:
  /// A hook target on the screen.
  struct Target {
    engine::Ref<HookTarget> target;
    engine::Vector3 position{0.0f};
    engine::Vector2 screen{0.0f};
  };

  /// Looks at the level as it stands now: its main camera and its hook targets are found once, for every
  /// question asked of this sight within the frame.
  explicit BotSight(engine::Engine& engine);

  /// Every active hook target of the loaded scenes, in the picture or not.
  const std::vector<HookTarget*>& Targets() const { return _targets; }

  /// Where a press at this screen point lands for the hand: the hook target the pointer's ray meets first
  /// (with the hand's layers and reach), or none.
  HookTarget* UnderFinger(const MyHook& hand, engine::Vector2 screen) const;
  /// The hand's line toward `target` meets `target` (or something below it) before anything else.
  bool ClearLine(const MyHook& hand, const engine::Entity& target) const;
  /// The target is in the picture, away from the screen's edges, and a press on its centre lands on it.
  std::optional<Target> Pressable(const MyHook& hand, HookTarget& target) const;
  /// Every active hook target in the picture that a press on it would reach.
  std::vector<Target> PressableTargets(const MyHook& hand) const;

  /// The screen point of a world position, or none behind the camera.
  std::optional<engine::Vector2> OnScreen(const engine::Vector3& world) const;
  engine::Vector2 ScreenSize() const;

 private:
  engine::Engine& _engine;
  engine::Camera* _camera;
  std::vector<HookTarget*> _targets;
};

}  // namespace pelorin::game
