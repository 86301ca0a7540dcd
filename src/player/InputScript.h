#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

namespace pelorin::engine {
class Entity;
class Engine;
}  // namespace pelorin::engine

namespace pelorin::game {

/// Scripted pointer and key input for headless runs that may aim at entities by name, resolved through
/// the main camera in the frame the input happens, so a script keeps working when the camera moves.
/// Files live in resources/input/<Name>.json:
///
///   {"steps": [
///     {"frame": 30,  "press": "Anchors/Anchor_1"},          frames count from the script's first frame
///     {"frame": 45,  "release": "Anchors/Anchor_1"},
///     {"time": 2.5,  "tap": [270, 480], "hold": 4},          seconds of real time since the first frame;
///                                                            a tap is released `hold` frames later (1)
///     {"after": 20,  "press": {"entity": "Enemy_1/Arm_L", "offset": [0, 0.1, 0]}},
///                                                            frames after the previous step
///     {"frame": 300, "move": [10, 20]},
///     {"frame": 400, "keyDown": "Space"}, {"frame": 401, "keyUp": "Space"}
///   ]}
///
/// A target is screen pixels [x, y] (from the bottom-left corner), an entity, or an entity with a world
/// offset; an interface element is aimed at the centre of its rect on the screen (one that is hidden or
/// not laid out on the screen can't be seen). An entity is named by a path from a scene root
/// ("Rig/Agent/LeftHand") or, without a slash, by its name (the first active entity of that name). While
/// the pointer is held on an entity it follows that entity on screen every frame. Steps run in file order;
/// a step whose entity is missing when it is due is skipped with an error line in the log.
class InputScript : public engine::EngineModule {
 public:
  engine::ModuleOrder Order() const override { return engine::ModuleOrder::InputSource; }
  struct Target {
    /// Screen pixels, when no entity is named.
    engine::Vector2 screen{0.0f};
    /// Entity path or name; empty for a screen point.
    std::string entity;
    /// World units added to the entity's position.
    engine::Vector3 offset{0.0f};
  };
  struct Step {
    enum class When { Frame, Time, After } when = When::Frame;
    /// Frame (from the script's first frame), seconds, or frames after the previous step.
    double at = 0.0;
    enum class Kind { Press, Release, Move, Tap, KeyDown, KeyUp } kind = Kind::Press;
    Target target;
    engine::Key key = engine::Key::None;
    /// Frames a tap stays pressed.
    int hold = 1;
  };

  InputScript() = default;
  explicit InputScript(std::vector<Step> steps) : _steps(std::move(steps)) {}

  /// Reads a script; a engine::Failure names the file, the step and what was expected.
  static std::vector<Step> Parse(const std::string& json, const std::string& fileName = "input script");
  static std::vector<Step> Load(const std::filesystem::path& file);
  /// resources/input/<name>.json
  static std::filesystem::path PathOf(const std::string& name);

  /// The screen point of a target now: pixels, or the entity's place through the main camera. None when
  /// the entity or the camera is missing, or the entity is behind the camera.
  static std::optional<engine::Vector2> Resolve(const Target& target, engine::Engine& engine);
  /// The entity a script names, or nullptr.
  static engine::Entity* FindEntity(const std::string& name, engine::Engine& engine);

  /// Every step has run (a pending tap release included).
  bool IsDone() const { return _next >= _steps.size() && !_pendingRelease; }

  void OnStage(engine::FrameStage stage, engine::Engine& engine) override;

 private:
  bool IsDue(const Step& step, std::int64_t frame, double seconds) const;
  void Run(const Step& step, engine::Engine& engine, std::int64_t frame);
  void Press(bool pressed, const Target& target, engine::Engine& engine);

  std::vector<Step> _steps;
  std::size_t _next = 0;
  bool _started = false;
  std::int64_t _startFrame = 0;
  double _startTime = 0.0;
  std::int64_t _lastStepFrame = 0;
  /// The tap waiting for its release, and the frame it is due.
  std::optional<std::pair<std::int64_t, Target>> _pendingRelease;
  /// While the pointer is held on an entity, that target.
  std::optional<Target> _follow;
};

}  // namespace pelorin::game
