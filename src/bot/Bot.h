#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/BotFinger.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {
class Entity;
}  // namespace pelorin::engine

namespace pelorin::game {

class BotSight;
class GameStateMachine;
class HookSwitcher;
class HookTarget;
class MyHook;
class Player;

/// An autoplayer. Each frame it looks at the level as a player sees it (the anchors ahead, the enemies
/// and their limbs, the door, the finish, the interface's windows) and plays with one finger through the
/// engine's input, like a person: it taps the tutorial away, swings hand over hand from anchor to anchor,
/// pulls an enemy by a limb and throws it, goes through the open door to the finish, claims the reward in
/// the win window and, after a defeat, taps replay. In a menu scene it taps the play button.
class Bot : public engine::EngineModule {
 public:
  /// What the bot is busy with; shown in its story and in a report of where it got stuck.
  enum class Doing { Waiting, Menu, Tutorial, Swinging, Pulling, Throwing, Breaking, Claiming, Replaying };

  /// One level played to its end (or not yet).
  struct LevelRun {
    std::string scene;
    bool won = false;
    /// The reward was claimed in the win window.
    bool claimed = false;
    /// Defeats on the way (each one replayed).
    int losses = 0;
    /// From the scene's first frame to the win, over every attempt.
    std::int64_t frames = 0;
    double gameSeconds = 0.0;
  };

  engine::ModuleOrder Order() const override { return engine::ModuleOrder::InputSource; }
  void OnStage(engine::FrameStage stage, engine::Engine& engine) override;

  /// Hears each line of the bot's story (a level won, lost, replayed).
  void SetStory(std::function<void(const std::string&)> story) { _story = std::move(story); }

  /// Levels played so far, the one being played last.
  const std::vector<LevelRun>& Runs() const { return _runs; }
  /// Levels won (each counted once, whatever it took).
  int LevelsWon() const;
  /// Whether the bot won this level.
  bool HasWon(const std::string& scene) const;
  /// Whether the bot won this level and claimed its reward.
  bool HasClaimed(const std::string& scene) const;
  Doing GetDoing() const { return _doing; }
  static const char* Name(Doing doing);
  /// Where the bot is and what it does, for a report of a run that went wrong.
  std::string Describe(engine::Engine& engine) const;

 private:
  void NewScene(engine::Engine& engine);
  /// Keeps the level's account (won, lost) every frame, whatever the finger does.
  void Observe(engine::Engine& engine);
  void Decide(engine::Engine& engine);
  void PlayMenu(engine::Engine& engine);
  void Play(engine::Engine& engine, Player& player, HookSwitcher& hands);
  bool TapInterface(engine::Engine& engine, engine::Entity* element, Doing doing);
  /// A throw: a press on a hook target behind the agent, away from its way on.
  bool Throw(engine::Engine& engine, const BotSight& sight, MyHook& hand, const engine::Vector3& agent);
  /// A breakable near the agent, shattered with one shot.
  bool Break(const BotSight& sight, MyHook& hand, const engine::Vector3& agent);
  void CheckPull(engine::Engine& engine);
  bool IsShunned(const engine::Transform& target) const;
  /// A prop for a button that is still up or a window in the way.
  bool PullProp(engine::Engine& engine, const BotSight& sight, MyHook& hand, const engine::Vector3& agent);
  bool Pull(engine::Engine& engine, const BotSight& sight, MyHook& hand, const engine::Vector3& agent);
  bool Swing(engine::Engine& engine, const BotSight& sight, MyHook& hand, const engine::Vector3& agent,
             bool mayPassDoor);
  void Press(const engine::Ref<engine::Transform>& what, engine::Vector2 screen, int hold, Doing doing,
             std::int64_t frame);
  void Say(const std::string& line) const;
  LevelRun& Current() { return _runs.back(); }

  BotFinger _finger;
  Doing _doing = Doing::Waiting;
  std::function<void(const std::string&)> _story;
  std::vector<LevelRun> _runs;

  std::string _scene;
  std::int64_t _sceneFrame = 0;
  double _sceneTime = 0.0;
  std::int64_t _frame = 0;
  bool _won = false;
  bool _lost = false;
  bool _claimed = false;
  bool _replayed = false;
  std::int64_t _lastPress = -1000;
  std::int64_t _lastAnchorShot = -1000;
  std::int64_t _pullStarted = -1000;
  std::int64_t _thrownAt = -1000;
  engine::Ref<GameStateMachine> _machineSeen;
  engine::Ref<HookTarget> _anchor;
  engine::Ref<engine::Transform> _pulled;
  struct Shunned {
    engine::Ref<engine::Transform> target;
    std::int64_t until;
  };
  std::vector<Shunned> _shunned;
  // The attempt's progress, for telling when the bot is stuck.
  float _furthest = 0.0f;
  int _killed = 0;
  std::int64_t _progressFrame = 0;
  int _explored = 0;
};

}  // namespace pelorin::game
