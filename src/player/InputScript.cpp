/*
 * Plays scripted pointer and key input from a JSON file into the engine's input queue. Parse
 * either returns the complete list of steps or throws, so a faulty script is never partly played.
 * In the PollInput stage, OnStage first moves a held pointer, then sends a tap's due release, then
 * runs the steps that have come due. Steps run in file order, and one that is not due holds back
 * those after it. Targets become screen pixels only when they are used, so an entity may appear or
 * move after parsing.
 */
#include "player/InputScript.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/ContentFailure.h"
#include "engine/assets/JsonText.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"

namespace pelorin::game {

using Json = nlohmann::json;

namespace {

// Steps are counted from 0, so the second entry of the list is reported as step 1.
[[noreturn]] void Fail(const std::string& file, std::size_t step, const std::string& what) {
  throw engine::Failure(file + ": step " + std::to_string(step) + ": " + what);
}

InputScript::Target ReadTarget(const Json& j, const std::string& file, std::size_t index) {
  InputScript::Target target;
  if (j.is_string()) {
    target.entity = j.get<std::string>();
  } else if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
    target.screen = {j[0].get<float>(), j[1].get<float>()};
  } else if (j.is_object() && j.contains("entity") && j["entity"].is_string()) {
    target.entity = j["entity"].get<std::string>();
    // The offset is optional. It is added to the entity's world position before projection and has
    // no effect on interface elements.
    if (j.contains("offset")) {
      const Json& o = j["offset"];
      if (!o.is_array() || o.size() != 3 || !o[0].is_number() || !o[1].is_number() || !o[2].is_number())
        Fail(file, index, "expected the offset as [x, y, z]");
      target.offset = {o[0].get<float>(), o[1].get<float>(), o[2].get<float>()};
    }
  } else {
    Fail(file, index,
         "expected a target: [x, y] screen pixels, an entity name or {\"entity\": .., \"offset\": [x, y, z]}");
  }
  // Resolve takes an empty entity name to mean a screen target, so an empty string must not pass
  // as a name.
  if (target.entity.empty() && j.is_string()) Fail(file, index, "expected a non-empty entity name");
  return target;
}

}  // namespace

std::vector<InputScript::Step> InputScript::Parse(const std::string& text, const std::string& file) {
  Json doc;
  if (const auto fault = engine::ParseJson(text, doc))
    throw engine::ContentFailure({{file, fault->line, "", "not JSON: " + fault->what}});
  if (!doc.is_object() || !doc.contains("steps") || !doc["steps"].is_array())
    throw engine::Failure(file + ": expected {\"steps\": [...]}");

  std::vector<Step> steps;
  std::size_t index = 0;
  for (const Json& j : doc["steps"]) {
    if (!j.is_object()) Fail(file, index, "expected an object");
    Step step;
    // Counting the keys found catches both mistakes with one test: a step without timing gives 0,
    // and one with both frame and time gives 2.
    int whens = 0;
    for (const auto& [name, when] : {std::pair{"frame", Step::When::Frame}, std::pair{"time", Step::When::Time},
                                     std::pair{"after", Step::When::After}}) {
      if (!j.contains(name)) continue;
      if (!j[name].is_number() || j[name].get<double>() < 0)
        Fail(file, index, std::string("expected \"") + name + "\" as a number of at least 0");
      step.when = when;
      step.at = j[name].get<double>();
      ++whens;
    }
    if (whens != 1) Fail(file, index, "expected exactly one of \"frame\", \"time\" or \"after\"");

    // Shared by the pointer and key tables below, so a step that has both a press and a keyDown
    // counts 2 and is refused.
    int actions = 0;
    for (const auto& [name, kind] : {std::pair{"press", Step::Kind::Press}, std::pair{"release", Step::Kind::Release},
                                     std::pair{"move", Step::Kind::Move}, std::pair{"tap", Step::Kind::Tap}}) {
      if (!j.contains(name)) continue;
      step.kind = kind;
      step.target = ReadTarget(j[name], file, index);
      ++actions;
    }
    for (const auto& [name, kind] :
         {std::pair{"keyDown", Step::Kind::KeyDown}, std::pair{"keyUp", Step::Kind::KeyUp}}) {
      if (!j.contains(name)) continue;
      // A value that is not a string and a name that is not known both end up empty here and fail
      // with the same message.
      const auto key = j[name].is_string() ? engine::KeyFromName(j[name].get<std::string>()) : std::nullopt;
      if (!key) Fail(file, index, std::string("expected a key name for \"") + name + "\"");
      step.kind = kind;
      step.key = *key;
      ++actions;
    }
    if (actions != 1) Fail(file, index, "expected exactly one of press, release, move, tap, keyDown or keyUp");
    // Without this key the step keeps its default hold. As an example of the range test,
    // 4294967297 would turn into 1 in a 32-bit int.
    if (j.contains("hold")) {
      // Read wide: a huge number must not wrap round into a valid hold.
      if (step.kind != Step::Kind::Tap || !j["hold"].is_number_integer() || j["hold"].get<std::int64_t>() < 1 ||
          j["hold"].get<std::int64_t>() > std::numeric_limits<int>::max())
        Fail(file, index, "expected \"hold\" as a whole number of frames of at least 1, on a tap");
      step.hold = j["hold"].get<int>();
    }
    steps.push_back(step);
    ++index;
  }
  return steps;
}

std::vector<InputScript::Step> InputScript::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw engine::Failure(file.string() + ": no such input script");
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

std::filesystem::path InputScript::PathOf(const std::string& name) {
  return engine::ResourcePath("input") / (name + ".json");
}

engine::Entity* InputScript::FindEntity(const std::string& name, engine::Engine& engine) {
  engine::Scene& scene = engine.ActiveScene();
  // A slash makes the name a path: UI/Menu/Play looks up the root UI and then its child Menu/Play.
  // Unlike the search by plain name, this form does not require the entity to be active.
  if (const auto slash = name.find('/'); slash != std::string::npos) {
    engine::Entity* root = scene.FindRoot(name.substr(0, slash));
    if (!root) return nullptr;
    engine::Transform* found = root->GetTransform().FindChild(name.substr(slash + 1));
    return found ? &found->GetEntity() : nullptr;
  }
  // When several active entities share the name, the first in the scene's order is taken.
  for (const auto& e : scene.Entities())
    if (e && e->IsActiveInHierarchy() && e->GetName() == name) return e.get();
  return nullptr;
}

std::optional<engine::Vector2> InputScript::Resolve(const Target& target, engine::Engine& engine) {
  if (target.entity.empty()) return target.screen;
  engine::Entity* entity = FindEntity(target.entity, engine);
  if (!entity) return std::nullopt;
  // An interface element is where its last layout put it on the screen, whatever the cameras see.
  if (const engine::RectTransform* rect = entity->GetComponent<engine::RectTransform>()) {
    const engine::Rect& onScreen = rect->GetScreenRect();
    // An inactive element, or one whose layout gave it no area, has no point to press, so it
    // counts as not found.
    if (!entity->IsActiveInHierarchy() || onScreen.Width() <= 0.0f || onScreen.Height() <= 0.0f) return std::nullopt;
    return onScreen.Center();
  }
  engine::Camera* camera = engine::Camera::Main(engine);
  if (!camera) return std::nullopt;
  const engine::Vector3 screen = camera->WorldToScreenPoint(entity->GetTransform().GetPosition() + target.offset);
  // A point at or behind the camera can still yield pixel coordinates, so the depth has to be
  // positive for them to mean anything.
  if (screen.z <= 0.0f) return std::nullopt;
  return engine::Vector2(screen.x, screen.y);
}

// Frame and time steps count from the first poll. If that was frame 7, a step at frame 10 is due
// from frame 17. An after step counts from the last step run: with 5, and that step in frame 40,
// it is due from frame 45.
bool InputScript::IsDue(const Step& step, std::int64_t frame, double seconds) const {
  switch (step.when) {
    case Step::When::Frame:
      return static_cast<double>(frame - _startFrame) >= step.at;
    case Step::When::Time:
      return seconds - _startTime >= step.at;
    case Step::When::After:
      return static_cast<double>(frame - _lastStepFrame) >= step.at;
  }
  return false;
}

void InputScript::OnStage(engine::FrameStage stage, engine::Engine& engine) {
  if (stage != engine::FrameStage::PollInput) return;
  const std::int64_t frame = engine.GetTime().FrameCount();
  // Unscaled, so slowing or pausing the game's time does not delay steps set by time.
  const double seconds = engine.GetTime().UnscaledTime();
  // The start marks are taken at the first poll, which makes a script's numbers independent of how
  // long the engine ran before. An after step at the head of the script counts from here too.
  if (!_started) {
    _started = true;
    _startFrame = _lastStepFrame = frame;
    _startTime = seconds;
  }

  // A held pointer stays on its entity while the camera moves.
  if (_follow)
    if (const auto point = Resolve(*_follow, engine)) engine.GetInput().QueuePointerMove(*point);

  // Comes before the due steps: a tap in frame 20 with a hold of 1 is released in frame 21, ahead
  // of any step that falls due then.
  if (_pendingRelease && frame >= _pendingRelease->first) {
    // Copied out because the reset below destroys the stored target, which Press still needs.
    const Target target = _pendingRelease->second;
    _pendingRelease.reset();
    Press(false, target, engine);
  }
  while (_next < _steps.size() && IsDue(_steps[_next], frame, seconds)) Run(_steps[_next++], engine, frame);
}

void InputScript::Run(const Step& step, engine::Engine& engine, std::int64_t frame) {
  // Set even when the step then fails to find its target, so later after steps keep their timing.
  // A tap counts from its press, since the pending release does not come through here.
  _lastStepFrame = frame;
  engine::Input& input = engine.GetInput();
  switch (step.kind) {
    case Step::Kind::KeyDown:
      input.QueueKey(step.key, true);
      return;
    case Step::Kind::KeyUp:
      input.QueueKey(step.key, false);
      return;
    case Step::Kind::Press:
      Press(true, step.target, engine);
      return;
    case Step::Kind::Release:
      Press(false, step.target, engine);
      return;
    case Step::Kind::Tap:
      Press(true, step.target, engine);
      _pendingRelease.emplace(frame + step.hold, step.target);
      return;
    case Step::Kind::Move: {
      const auto point = Resolve(step.target, engine);
      if (!point) {
        // The step is logged and given up, not retried; the script goes on with the next one.
        engine::LogError("Input script: cannot see " + step.target.entity + " to move the pointer to");
        return;
      }
      input.QueuePointerMove(*point);
      return;
    }
  }
}

void InputScript::Press(bool pressed, const Target& target, engine::Engine& engine) {
  const auto point = Resolve(target, engine);
  if (!point) {
    engine::LogError("Input script: cannot see " + target.entity + " to " + (pressed ? "press" : "release") + " on");
    if (!pressed) {
      // A release must still happen, or the pointer would stay down for the rest of the run.
      _follow.reset();
      // Sent without a position, as the target could not be resolved to one.
      engine.GetInput().QueuePointerButton(0, false);
    }
    return;
  }
  engine.GetInput().QueuePointerButton(0, pressed, *point);
  // Only a press on an entity is followed. A screen target is a fixed point with nothing to track,
  // and a release ends the following.
  if (pressed && !target.entity.empty()) _follow = target;
  else _follow.reset();
}

}  // namespace pelorin::game
