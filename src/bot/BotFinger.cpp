/*
 * Turns one requested tap into pointer events spread over frames: a press, slides, then a release.
 * Tap only records the aim and the hold; each Step queues at most one event and finally frees the
 * finger. In between, the pointer tracks the aimed transform through the main camera.
 */
#include "bot/BotFinger.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace pelorin::game {

void BotFinger::Tap(const Aim& aim, int holdFrames) {
  // A tap asked for during a press is dropped, not queued, so the current press keeps its aim and
  // gets its release.
  if (IsBusy()) return;
  _aim = aim;
  _offset = {0.0f, 0.0f};
  if (aim.follow)
    if (engine::Engine* engine = engine::Engine::Current())
      if (const auto at = OnScreen(*engine, aim.follow->GetPosition())) _offset = aim.screen - *at;
  _holdLeft = holdFrames < 1 ? 1 : holdFrames;
  _phase = Phase::Landing;
}

std::optional<engine::Vector2> BotFinger::OnScreen(engine::Engine& engine, const engine::Vector3& world) {
  return OnScreen(engine::Camera::Main(engine), world);
}

std::optional<engine::Vector2> BotFinger::OnScreen(const engine::Camera* camera, const engine::Vector3& world) {
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  // Points level with or behind the camera have no usable screen position.
  if (screen.z <= 0.0f) return std::nullopt;
  return engine::Vector2(screen.x, screen.y);
}

engine::Vector2 BotFinger::Resolve(engine::Engine& engine) {
  if (_aim.follow)
    if (const auto at = OnScreen(engine, _aim.follow->GetPosition())) _position = *at + _offset;
  // A followed target that cannot be projected leaves the finger at its last position.
  if (!_aim.follow.IsSet()) _position = _aim.screen;
  return _position;
}

void BotFinger::Step(engine::Engine& engine) {
  engine::Input& input = engine.GetInput();
  switch (_phase) {
    case Phase::Free:
      return;
    case Phase::Landing:
      input.QueuePointerButton(0, true, Resolve(engine));
      _phase = Phase::Held;
      return;
    case Phase::Held:
      // What the finger holds may have moved since the last frame: the finger slides with it.
      Resolve(engine);
      // With a hold of 4, three steps slide and the fourth after the press releases.
      if (--_holdLeft > 0) {
        input.QueuePointerMove(_position);
        return;
      }
      input.QueuePointerButton(0, false, _position);
      _phase = Phase::Free;
      return;
  }
}

}  // namespace pelorin::game
