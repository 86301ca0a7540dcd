/*
 * Prints where hook targets and buttons are drawn, and what the game does, as text lines for a
 * program outside. The input stage notices a new scene or state machine and subscribes to the
 * machine's states. The end-of-frame stage writes the time, then lets Track compare the scene with
 * what was last written and print the differences. The maps of shown positions and hook texts
 * carry that memory from frame to frame and are emptied when a scene starts.
 */
#include "app/ScreenPositions.h"

#include <cmath>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/platform/SdlInput.h"
#include "engine/ui/RectTransform.h"
#include "player/HookTarget.h"
#include "player/MyHook.h"
#include "ui/QButton.h"

namespace pelorin::app {

namespace {

// Names are gathered from the entity up to the root, then joined backwards: Anchor_1, Anchors
// becomes "Anchors/Anchor_1".
std::string PathOf(const Entity& entity) {
  std::vector<const std::string*> names{&entity.GetName()};
  for (const Transform* up = entity.GetTransform().GetParent(); up; up = up->GetParent())
    names.push_back(&up->GetEntity().GetName());
  std::string path;
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!path.empty()) path += '/';
    path += **name;
  }
  return path;
}

/// Points moved before a position is written again: small enough to click where a thing is, large enough
/// that a still screen writes nothing.
constexpr float kMoved = 2.0f;

}  // namespace

void ScreenPositions::Write(const std::string& line) {
  std::fputs(("screen " + line + "\n").c_str(), _out);
  _wrote = true;
}

void ScreenPositions::OnStage(FrameStage stage, Engine& engine) {
  if (stage == FrameStage::Input) {
    // At the start of the frame: a new scene's machine is subscribed before it pushes its first state.
    const std::string& scene = engine.ActiveScene().GetName();
    if (scene != _scene || _sceneLeft) {
      _scene = scene;
      _sceneLeft = false;
      // Forgetting the old scene's entries makes the new one report everything afresh, with no
      // "gone" lines for things that left with the old scene.
      _shown.clear();
      _hooks.clear();
      Write("scene " + scene);
    }
    auto* machine = engine.Find<game::GameStateMachine>();
    // Comparing with the remembered machine keeps the subscription to one per machine; without it
    // each frame would add another and states would print repeatedly.
    if (machine && Ref<game::GameStateMachine>(machine) != _machine) {
      _machine = Ref<game::GameStateMachine>(machine);
      machine->On<game::GameState>([this] { Write("state " + _machine->Last()->ToString()); }, {},
                                   Ref<Object>(machine));
    }
  }
  if (stage != FrameStage::EndOfFrame) return;
  char time[32];
  std::snprintf(time, sizeof time, "time %.3f", engine.GetTime().UnscaledTime());
  Write(time);
  Track(engine);
  if (_wrote) std::fflush(_out);
  _wrote = false;
}

void ScreenPositions::Track(Engine& engine) {
  const Vector2 screen = engine.GetInput().ScreenSize();
  const auto* window = engine.GetModule<SdlInput>();
  // Engine pixels from the bottom-left, to the window's points from the top-left.
  auto toWindow = [&](Vector2 at) {
    // The y axis is flipped: on a screen 720 high, y 700 becomes 20.
    const Vector2 point(at.x, screen.y - at.y);
    return window ? window->ToWindowPoints(point) : point;
  };
  // Keyed by path, so entities with the same path share one entry and the last one found wins.
  std::map<std::string, Vector2> seen;
  const Camera* camera = Camera::Main(engine);
  std::vector<game::HookTarget*> targets;
  engine.ActiveScene().AppendFinds(targets);
  for (const game::HookTarget* target : targets) {
    const Entity& entity = target->GetEntity();
    if (!camera || !entity.IsActiveInHierarchy()) continue;
    const Vector3 at = camera->WorldToScreenPoint(entity.GetTransform().GetPosition());
    // A z of zero or less is behind the camera, where x and y could still look valid. Points
    // exactly on the screen's edge are kept.
    if (at.z <= 0.0f || at.x < 0.0f || at.y < 0.0f || at.x > screen.x || at.y > screen.y) continue;
    seen[PathOf(entity)] = toWindow({at.x, at.y});
  }
  std::vector<game::QButton*> buttons;
  engine.ActiveScene().AppendFinds(buttons);
  for (const game::QButton* button : buttons) {
    const Entity& entity = button->GetEntity();
    const auto* rect = entity.GetComponent<RectTransform>();
    if (!rect || !entity.IsActiveInHierarchy() || !button->IsInteractive()) continue;
    if (rect->GetScreenRect().Width() <= 0.0f || rect->GetScreenRect().Height() <= 0.0f) continue;
    seen[PathOf(entity)] = toWindow(rect->GetScreenRect().Center());
  }
  // What each hand's cable holds, as the player sees the cable drawn.
  std::vector<game::MyHook*> hooks;
  engine.ActiveScene().AppendFinds(hooks);
  for (const game::MyHook* hook : hooks) {
    const game::HookTarget* target = hook->GetHookTarget();
    const std::string* state = EnumNames<game::HookState>::Table()->NameOf(static_cast<std::int64_t>(hook->GetState()));
    std::string holds = (state ? *state : std::string("?")) + " " + (target ? PathOf(target->GetEntity()) : "-");
    // A hook seen for the first time gets an empty entry, which can't equal the text built above,
    // so its first state is written.
    std::string& last = _hooks[PathOf(hook->GetEntity())];
    if (last == holds) continue;
    last = holds;
    Write("hook " + PathOf(hook->GetEntity()) + " " + holds);
  }
  for (const auto& [path, at] : seen) {
    const auto shown = _shown.find(path);
    // The distance is measured from the last written position, not the last frame's, so slow drift
    // adds up: at 0.5 points a frame, the fourth frame writes a line.
    if (shown != _shown.end() && glm::length(shown->second - at) < kMoved) continue;
    char text[32];
    std::snprintf(text, sizeof text, " %.0f %.0f", at.x, at.y);
    Write("at " + path + text);
    _shown[path] = at;
  }
  for (auto it = _shown.begin(); it != _shown.end();) {
    if (seen.contains(it->first)) {
      ++it;
      continue;
    }
    Write("gone " + it->first);
    // Erasing returns the next entry; stepping on from the erased one would be invalid.
    it = _shown.erase(it);
  }
}

}  // namespace pelorin::app
