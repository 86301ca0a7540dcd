#include "bot/Bot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "bot/BotSight.h"
#include "core/GameStateMachine.h"
#include "core/LastLevelSceneLoader.h"
#include "core/LoseState.h"
#include "core/WinState.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "grabbables/Box.h"
#include "grabbables/ThrowableEnemy.h"
#include "grabbables/Weapon.h"
#include "level/Button3D.h"
#include "level/DestructableWindow.h"
#include "level/Finish.h"
#include "level/KillTask.h"
#include "level/KillTaskDoor.h"
#include "player/HookSwitcher.h"
#include "player/HookTarget.h"
#include "player/MyHook.h"
#include "player/Player.h"
#include "ui/ClaimRewardOnClick.h"
#include "ui/ReloadCurrentLevelOnClick.h"
#include "ui/Tutorial.h"

namespace pelorin::game {

using engine::Vector2;
using engine::Vector3;

namespace {

// A tap is held this many frames, as a quick finger does.
constexpr int kTapFrames = 4;
// Frames between two presses: a finger lifts before it lands again.
constexpr std::int64_t kPressGap = 6;
// An anchor shot reels the agent in for this long before the next one, unless it arrives sooner.
constexpr std::int64_t kSwingFrames = 40;
// Once the hand has arrived, a short hang lets the swing settle.
constexpr std::int64_t kHangFrames = 12;
// Without progress this long the bot tries other anchors (frames), and progress is this far (units).
constexpr std::int64_t kStuckFrames = 300;
constexpr float kProgress = 0.5f;
// A hand this near its anchor point is as good as there (world units).
constexpr float kArriving = 3.0f;
// Hanging this long with nothing ahead in sight, the agent swings back to come again.
constexpr std::int64_t kStillFrames = 60;
// Anchors ahead of the agent within this reach along the level are worth a shot (world units).
constexpr float kMostAhead = 11.0f;
constexpr float kLeastAhead = 3.0f;
// A pull that has not brought the limb to the hand in this many frames is given up.
constexpr std::int64_t kPullFrames = 120;
// A thrown enemy is given this long to land and count before the agent goes on without the door open.
constexpr std::int64_t kKillFrames = 180;
// Anchors this low are marks to aim throws at, not to swing from: the agent would be reeled to the floor.
constexpr float kLowestAnchor = 3.0f;
// A throw meant for a button lands on a hook target this close to it.
constexpr float kNearButton = 4.0f;
// A hook target this near a window is the mark to throw through it at.
constexpr float kNearWindow = 2.5f;
// Boxes are thrown at a button from no further along the level than this.
constexpr float kButtonThrow = 6.0f;
// Windows this far ahead are in the way.
constexpr float kWindowAhead = 15.0f;
// A pull is looked at this many frames after its release.
constexpr std::int64_t kCheckAfter = 3;
// A target whose pull went wrong is left alone this long.
constexpr std::int64_t kShunFrames = 240;
// Breakables this near are shattered on the way: they stand on the lines to what lies behind them.
constexpr float kBreakReach = 16.0f;
// Enemies are pulled from no further than this (world units).
constexpr float kPullReach = 22.0f;

bool IsAnchor(const HookTarget& target) {
  return target.Type() == HookTargetType::Object3D || target.Type() == HookTargetType::Object2D;
}

/// The interface element's centre when it is shown on the screen.
std::optional<Vector2> ShownAt(engine::Entity* element) {
  if (!element || !element->IsActiveInHierarchy()) return std::nullopt;
  const auto* rect = element->GetComponent<engine::RectTransform>();
  if (!rect || rect->GetScreenRect().Width() <= 0.0f || rect->GetScreenRect().Height() <= 0.0f) return std::nullopt;
  return rect->GetScreenRect().Center();
}

template <class T>
engine::Entity* FirstShown(engine::Engine& engine) {
  for (T* found : engine.Finds<T>())
    if (ShownAt(&found->GetEntity())) return &found->GetEntity();
  return nullptr;
}

/// A button no box has pressed yet.
const Button3D* FirstUp(engine::Engine& engine) {
  for (const Button3D* button : engine.Finds<Button3D>())
    if (button->Objects() == 0) return button;
  return nullptr;
}

/// The nearest whole window ahead of the agent.
const DestructableWindow* WindowAhead(engine::Engine& engine, const Vector3& agent) {
  const DestructableWindow* nearest = nullptr;
  for (const DestructableWindow* window : engine.Finds<DestructableWindow>()) {
    const float z = window->GetTransform().GetPosition().z;
    if (window->IsBroken() || z < agent.z || z > agent.z + kWindowAhead) continue;
    if (!nearest || z < nearest->GetTransform().GetPosition().z) nearest = window;
  }
  return nearest;
}

/// What a throw through the window aims at: a hook target beside the pane, else the nearest anchor behind
/// it; none in the picture.
std::optional<BotSight::Target> WindowMark(const std::vector<BotSight::Target>& seen,
                                           const DestructableWindow& window) {
  const Vector3 pane = window.GetTransform().GetPosition();
  std::optional<BotSight::Target> mark;
  float best = std::numeric_limits<float>::infinity();
  for (const BotSight::Target& target : seen) {
    if (!IsAnchor(*target.target)) continue;
    const float distance = glm::distance(target.position, pane);
    // Beside the pane beats behind it.
    const float score = distance < kNearWindow       ? distance
                        : target.position.z > pane.z ? 100.0f + target.position.z
                                                     : -1.0f;
    if (score >= 0.0f && score < best) {
      best = score;
      mark = target;
    }
  }
  return mark;
}

MyHook* OtherHand(const HookSwitcher& hands, const MyHook* current) {
  MyHook* left = hands._leftHook.Get();
  MyHook* right = hands._rightHook.Get();
  return current == left ? right : left;
}

std::string Format(const char* format, auto... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

}  // namespace

const char* Bot::Name(Doing doing) {
  switch (doing) {
    case Doing::Waiting:
      return "waiting";
    case Doing::Menu:
      return "menu";
    case Doing::Tutorial:
      return "tutorial";
    case Doing::Swinging:
      return "swinging";
    case Doing::Pulling:
      return "pulling";
    case Doing::Throwing:
      return "throwing";
    case Doing::Breaking:
      return "breaking";
    case Doing::Claiming:
      return "claiming";
    case Doing::Replaying:
      return "replaying";
  }
  return "?";
}

int Bot::LevelsWon() const {
  int won = 0;
  for (std::size_t i = 0; i < _runs.size(); ++i)
    if (_runs[i].won && std::none_of(_runs.begin(), _runs.begin() + static_cast<std::ptrdiff_t>(i),
                                     [&](const LevelRun& r) { return r.won && r.scene == _runs[i].scene; }))
      ++won;
  return won;
}

bool Bot::HasWon(const std::string& scene) const {
  return std::any_of(_runs.begin(), _runs.end(), [&](const LevelRun& r) { return r.won && r.scene == scene; });
}

bool Bot::HasClaimed(const std::string& scene) const {
  return std::any_of(_runs.begin(), _runs.end(), [&](const LevelRun& r) { return r.claimed && r.scene == scene; });
}

void Bot::Say(const std::string& line) const {
  if (_story) _story(line);
}

std::string Bot::Describe(engine::Engine& engine) const {
  std::string text = "the bot was " + std::string(Name(_doing));
  if (auto* player = engine.Find<Player>()) {
    const Vector3 p = player->GetTransform().GetPosition();
    text += Format(", the agent at (%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  }
  if (auto* task = engine.Find<KillTask>())
    text += Format(", enemies killed %d of %d", task->EnemiesKilled(), task->killDesiredCount);
  if (auto* door = engine.Find<KillTaskDoor>()) text += door->IsOpened() ? ", the door open" : ", the door shut";
  if (auto* machine = engine.Find<GameStateMachine>(); machine && machine->Last())
    text += ", state " + machine->Last()->ToString();
  return text;
}

void Bot::OnStage(engine::FrameStage stage, engine::Engine& engine) {
  if (stage != engine::FrameStage::PollInput) return;
  _frame = engine.GetTime().FrameCount();
  auto* machine = engine.Find<GameStateMachine>();
  const std::string& scene = engine.ActiveScene().GetName();
  // A reload of the same level is a new scene too: its machine is new.
  if (scene != _scene || engine::Ref<GameStateMachine>(machine) != _machineSeen) {
    NewScene(engine);
    _machineSeen = engine::Ref<GameStateMachine>(machine);
  }
  Observe(engine);
  _finger.Step(engine);
  CheckPull(engine);
  if (!_finger.IsBusy() && _frame - _lastPress >= kPressGap) Decide(engine);
}

void Bot::CheckPull(engine::Engine& engine) {
  // A few frames after the release a pull shows: the hand reels or holds a prop. A press that the hand
  // took for something else (what stood on its line) leaves that target alone for a while.
  if (!_pulled || _frame != _pullStarted + kCheckAfter) return;
  auto* hands = engine.Find<HookSwitcher>();
  MyHook* hand = hands ? hands->GetCurrentHook() : nullptr;
  const bool pulling =
      hand && (hand->GetState() == HookState::DragProp || (hand->GetState() == HookState::DropProp && hand->GetProp()));
  if (!pulling) _shunned.push_back({_pulled, _frame + kShunFrames});
}

bool Bot::IsShunned(const engine::Transform& target) const {
  return std::any_of(_shunned.begin(), _shunned.end(),
                     [&](const Shunned& s) { return s.until > _frame && s.target.Get() == &target; });
}

void Bot::NewScene(engine::Engine& engine) {
  const std::string& scene = engine.ActiveScene().GetName();
  const bool replay = scene == _scene && !_runs.empty() && !_runs.back().won;
  _finger.Forget();
  _scene = scene;
  _won = _lost = _claimed = _replayed = false;
  _anchor.Reset();
  _pulled.Reset();
  _shunned.clear();
  _lastAnchorShot = _pullStarted = _thrownAt = -1000;
  _furthest = -std::numeric_limits<float>::infinity();
  _killed = 0;
  _progressFrame = _frame;
  _explored = 0;
  if (!engine.Find<HookSwitcher>()) return;
  if (!replay) {
    _runs.push_back({scene});
    _sceneFrame = _frame;
    _sceneTime = engine.GetTime().TimeSinceStart();
  }
}

void Bot::Observe(engine::Engine& engine) {
  auto* machine = engine.Find<GameStateMachine>();
  if (!machine || _runs.empty() || _runs.back().scene != _scene || !engine.Find<HookSwitcher>()) return;
  // Progress: further along the level than ever in this attempt, or one more enemy dead.
  if (const auto* player = engine.Find<Player>()) {
    const float z = player->GetTransform().GetPosition().z;
    const auto* task = engine.Find<KillTask>();
    const int killed = task ? task->EnemiesKilled() : 0;
    if (z > _furthest + kProgress || killed > _killed) {
      _furthest = std::max(_furthest, z);
      _killed = killed;
      _progressFrame = _frame;
    }
  }
  if (!_won && machine->Count<WinState>() > 0) {
    _won = true;
    LevelRun& run = Current();
    run.won = true;
    run.frames = _frame - _sceneFrame;
    run.gameSeconds = engine.GetTime().TimeSinceStart() - _sceneTime;
    Say(Format("bot: %s won in %lld frames (%.2f s of game time)%s", run.scene.c_str(),
               static_cast<long long>(run.frames), run.gameSeconds,
               run.losses ? Format(" after %d defeats", run.losses).c_str() : "") +
        "; " + Describe(engine));
  }
  if (_won && !Current().claimed)
    for (const ClaimRewardOnClick* claim : engine.Finds<ClaimRewardOnClick>())
      if (claim->IsClaimed()) Current().claimed = true;
  if (!_lost && machine->Count<LoseState>() > 0 && machine->Count<WinState>() == 0) {
    _lost = true;
    ++Current().losses;
    Say("bot: " + _scene + " lost: " + Describe(engine));
  }
}

void Bot::Decide(engine::Engine& engine) {
  auto* hands = engine.Find<HookSwitcher>();
  auto* player = engine.Find<Player>();
  if (!hands || !player || _runs.empty()) {
    PlayMenu(engine);
    return;
  }
  auto* machine = engine.Find<GameStateMachine>();
  if (!machine) return;
  if (_won) {
    if (!_claimed && TapInterface(engine, FirstShown<ClaimRewardOnClick>(engine), Doing::Claiming)) _claimed = true;
    return;
  }
  if (_lost) {
    if (!_replayed && TapInterface(engine, FirstShown<ReloadCurrentLevelOnClick>(engine), Doing::Replaying))
      _replayed = true;
    return;
  }
  if (auto* tutorial = engine.Find<Tutorial>()) {
    // Any touch starts the level; the bottom of the screen is where the overlay's hand shows.
    const Vector2 size = engine.GetInput().ScreenSize();
    Press({}, {size.x * 0.5f, size.y * 0.17f}, kTapFrames, Doing::Tutorial, _frame);
    (void)tutorial;
    return;
  }
  if (machine->IsGameFinished()) return;
  Play(engine, *player, *hands);
}

void Bot::PlayMenu(engine::Engine& engine) {
  // The start screen's play button goes on to the level last played.
  auto* start = engine.Find<LastLevelSceneLoader>();
  if (!start || !start->_waitForPlay || start->IsLoadAsked()) return;
  engine::Transform* play = start->GetTransform().FindChild("Play");
  TapInterface(engine, play ? &play->GetEntity() : nullptr, Doing::Menu);
}

bool Bot::TapInterface(engine::Engine& engine, engine::Entity* element, Doing doing) {
  (void)engine;
  const auto at = ShownAt(element);
  if (!at) return false;
  Press({}, *at, kTapFrames, doing, _frame);
  return true;
}

void Bot::Press(const engine::Ref<engine::Transform>& what, Vector2 screen, int hold, Doing doing, std::int64_t frame) {
  _finger.Tap({screen, what}, hold);
  _doing = doing;
  _lastPress = frame;
}

void Bot::Play(engine::Engine& engine, Player& player, HookSwitcher& hands) {
  MyHook* hand = hands.GetCurrentHook();
  if (!hand || !hands.IsAble()) return;
  const BotSight sight(engine);
  const Vector3 agent = player.GetTransform().GetPosition();

  // A limb on its way to the hand: wait for it, or give it up when it is stuck.
  if (hand->GetState() == HookState::DragProp && _frame - _pullStarted < kPullFrames) return;
  if (hand->GetState() == HookState::DropProp && hand->GetProp()) {
    if (Throw(engine, sight, *hand, agent)) return;
  }
  const auto* task = engine.Find<KillTask>();
  const auto* door = engine.Find<KillTaskDoor>();
  const bool doorOpen = !door || door->IsOpened() || (task && task->IsCompleted());
  if (Break(sight, *hand, agent)) return;
  if (!doorOpen && Pull(engine, sight, *hand, agent)) return;
  if (PullProp(engine, sight, *hand, agent)) return;
  // A thrown enemy dies when it lands: the agent waits for the door where it hangs, with the anchors on
  // both sides in the picture, rather than swinging on to the door and seeing nothing beyond it.
  const bool doorNear = door && door->GetTransform().GetPosition().z - agent.z < kMostAhead;
  if (!doorOpen && doorNear && _frame - _thrownAt < kKillFrames) return;
  Swing(engine, sight, *hand, agent, doorOpen);
}

bool Bot::Throw(engine::Engine& engine, const BotSight& sight, MyHook& hand, const Vector3& agent) {
  const std::vector<BotSight::Target> seen = sight.PressableTargets(hand);
  std::optional<BotSight::Target> aim;
  auto consider = [&](const BotSight::Target& target, float score, float& best) {
    if (score < best) {
      best = score;
      aim = target;
    }
  };
  // A box is for a button that is still up: thrown at the mark beside it.
  const bool holdingBox = hand.GetProp() && hand.GetProp()->GetEntity().GetComponent<Box>();
  if (const Button3D* button = holdingBox ? FirstUp(engine) : nullptr) {
    float best = kNearButton;
    for (const BotSight::Target& target : seen)
      consider(target, glm::distance(target.position, button->GetTransform().GetPosition()), best);
  }
  // A window in the way breaks under a throw at the mark before it, or at the first anchor behind it.
  if (const DestructableWindow* window = !aim ? WindowAhead(engine, agent) : nullptr)
    if (const auto mark = WindowMark(seen, *window)) aim = mark;
  // Otherwise back the way the agent came, at the anchor furthest behind that is still in the picture: the
  // body flies clear of the way on, and the press on an anchor is used up by the throw.
  if (!aim) {
    float best = std::numeric_limits<float>::infinity();
    for (const BotSight::Target& target : seen)
      if (IsAnchor(*target.target))
        consider(target, target.position.z + (target.position.z > agent.z - 2.0f ? 1000.0f : 0.0f), best);
  }
  if (!aim) return false;
  // A thrown enemy is on its way down to die: its limbs are not pulled again meanwhile.
  if (engine::Transform* held = hand.GetProp())
    for (ThrowableEnemy* enemy : engine.Finds<ThrowableEnemy>())
      if (held->IsChildOf(enemy->GetTransform()))
        _shunned.push_back({engine::Ref<engine::Transform>(&enemy->GetTransform()), _frame + kKillFrames});
  Press(engine::Ref<engine::Transform>(&aim->target->GetTransform()), aim->screen, kTapFrames, Doing::Throwing, _frame);
  _thrownAt = _frame;
  return true;
}

bool Bot::Break(const BotSight& sight, MyHook& hand, const Vector3& agent) {
  for (HookTarget* target : sight.Targets()) {
    if (target->Type() != HookTargetType::BrokenProp || IsShunned(target->GetTransform())) continue;
    if (glm::distance(target->GetTransform().GetPosition(), agent) > kBreakReach) continue;
    const auto pressable = sight.Pressable(hand, *target);
    if (!pressable) continue;
    // One try each: a shot that does not shatter it is not tried again soon.
    _shunned.push_back({engine::Ref<engine::Transform>(&target->GetTransform()), _frame + kShunFrames});
    Press(engine::Ref<engine::Transform>(&target->GetTransform()), pressable->screen, kTapFrames, Doing::Breaking,
          _frame);
    return true;
  }
  return false;
}

bool Bot::PullProp(engine::Engine& engine, const BotSight& sight, MyHook& hand, const Vector3& agent) {
  // What a prop is for: a button still up (a box, thrown at the mark beside it), or a window in the way
  // (anything thrown through it). A held prop is thrown by the next press on anything, so it is pulled
  // only where what it is for is already in the picture.
  const Button3D* button = FirstUp(engine);
  const DestructableWindow* window = WindowAhead(engine, agent);
  if ((!button && !window) || _frame - _thrownAt < kKillFrames) return false;
  const auto seen = sight.PressableTargets(hand);
  // A box flies true over a short way only: it is pulled once the agent is near the button.
  const bool buttonNear = button && std::abs(button->GetTransform().GetPosition().z - agent.z) < kButtonThrow;
  const bool buttonSeen = buttonNear && std::any_of(seen.begin(), seen.end(), [&](const BotSight::Target& t) {
                            return glm::distance(t.position, button->GetTransform().GetPosition()) < kNearButton;
                          });
  const bool windowSeen = window && WindowMark(seen, *window);
  if (!buttonSeen && !windowSeen) return false;
  const Vector3 from = hand._hook ? hand._hook->GetPosition() : agent;
  std::optional<BotSight::Target> best;
  float bestDistance = kPullReach;
  for (const BotSight::Target& seenProp : seen) {
    HookTarget& target = *seenProp.target;
    engine::Transform& prop = target.GetTransform();
    if (target.Type() != HookTargetType::Prop || IsShunned(prop)) continue;
    // A box for a button; any free prop, not an enemy's limb, for a window.
    const bool isBox = prop.GetEntity().GetComponent<Box>() != nullptr;
    const auto* weapon = prop.GetEntity().GetComponent<Weapon>();
    const bool isLimb = prop.GetParent() && prop.GetParent()->GetEntity().GetComponent<ThrowableEnemy>();
    if (!(buttonSeen && isBox) && !(windowSeen && weapon && !isLimb && !weapon->IsDropping())) continue;
    const float distance = glm::distance(from, prop.GetPosition());
    if (distance >= bestDistance || !sight.ClearLine(hand, prop.GetEntity())) continue;
    best = seenProp;
    bestDistance = distance;
  }
  if (!best) return false;
  _pulled = engine::Ref<engine::Transform>(&best->target->GetTransform());
  _pullStarted = _frame + kTapFrames;
  Press(_pulled, best->screen, kTapFrames, Doing::Pulling, _frame);
  return true;
}

bool Bot::Pull(engine::Engine& engine, const BotSight& sight, MyHook& hand, const Vector3& agent) {
  // An enemy that is not yet dead, by the limb nearest the hand that a press lands on with a clear line.
  const Vector3 from = hand._hook ? hand._hook->GetPosition() : agent;
  std::optional<BotSight::Target> best;
  float bestDistance = kPullReach;
  for (ThrowableEnemy* enemy : engine.Finds<ThrowableEnemy>()) {
    if (enemy->IsKilled() || IsShunned(enemy->GetTransform())) continue;
    for (engine::Transform* limb : enemy->GetTransform().Children()) {
      auto* target = limb->GetEntity().GetComponent<HookTarget>();
      if (!target || target->Type() != HookTargetType::Prop || !limb->GetEntity().IsActiveInHierarchy() ||
          IsShunned(*limb))
        continue;
      const float distance = glm::distance(from, limb->GetPosition());
      if (distance >= bestDistance) continue;
      const auto pressable = sight.Pressable(hand, *target);
      if (!pressable || !sight.ClearLine(hand, limb->GetEntity())) continue;
      best = pressable;
      bestDistance = distance;
    }
  }
  if (!best) return false;
  _pulled = engine::Ref<engine::Transform>(&best->target->GetTransform());
  _pullStarted = _frame + kTapFrames;
  Press(_pulled, best->screen, kTapFrames, Doing::Pulling, _frame);
  return true;
}

bool Bot::Swing(engine::Engine& engine, const BotSight& sight, MyHook& hand, const Vector3& agent, bool mayPassDoor) {
  auto* hands = engine.Find<HookSwitcher>();
  MyHook* holding = hands ? OtherHand(*hands, &hand) : nullptr;
  const bool hanging = holding && holding->GetState() == HookState::Idle && _anchor;
  // The next shot goes just before the hand reaches its anchor: hanging at it, the anchor's own ball
  // stands on the line to one lower down.
  const bool arriving =
      holding && holding->GetState() == HookState::Move && holding->_hook && holding->_point &&
      glm::distance(holding->_hook->GetPosition(), holding->_point->GetTransform().GetPosition()) < kArriving;
  const std::int64_t since = _frame - _lastAnchorShot;
  if (_anchor && since < kSwingFrames && !((hanging || arriving) && since >= kHangFrames)) return false;

  const auto* door = engine.Find<KillTaskDoor>();
  const float doorZ = door ? door->GetTransform().GetPosition().z : std::numeric_limits<float>::infinity();
  const auto* finish = engine.Find<Finish>();
  const float finishZ = finish ? finish->GetTransform().GetPosition().z : std::numeric_limits<float>::infinity();

  // The next anchor ahead, short of the door while it is shut: a shot at one further on reels the agent
  // in low and long, over the floor's hazards. A shot that met another anchor on its way left the agent
  // short of the one chosen, which may be chosen again.
  std::optional<BotSight::Target> best;
  for (HookTarget* target : sight.Targets()) {
    if (!IsAnchor(*target)) continue;
    const Vector3 at = target->GetTransform().GetPosition();
    const float ahead = at.z - agent.z;
    if (ahead < kLeastAhead || ahead > kMostAhead || at.y < kLowestAnchor) continue;
    if (!mayPassDoor && at.z > doorZ) continue;
    if (at.z > finishZ + 2.0f) continue;
    if (best && at.z >= best->position.z) continue;
    const auto pressable = sight.Pressable(hand, *target);
    if (!pressable || !sight.ClearLine(hand, target->GetEntity())) continue;
    best = pressable;
  }
  // Nothing ahead in the picture: swing back to the nearest anchor behind and come again with speed, which
  // carries the agent (and the camera with it) further forward than a hang shows.
  if (!best && hanging && since >= kStillFrames) {
    for (HookTarget* target : sight.Targets()) {
      if (!IsAnchor(*target) || engine::Ref<HookTarget>(target) == _anchor) continue;
      const Vector3 at = target->GetTransform().GetPosition();
      if (at.z > agent.z - kLeastAhead || at.y < kLowestAnchor || (best && at.z <= best->position.z)) continue;
      const auto pressable = sight.Pressable(hand, *target);
      if (!pressable || !sight.ClearLine(hand, target->GetEntity())) continue;
      best = pressable;
    }
  }
  // Stuck for long (no way on, no kill): any other anchor in the picture with a clear line, in turn, to
  // move the agent (and the picture) somewhere new.
  if (_frame - _progressFrame > kStuckFrames && (hanging || since >= kSwingFrames)) {
    std::vector<BotSight::Target> others;
    for (const BotSight::Target& seen : sight.PressableTargets(hand))
      if (IsAnchor(*seen.target) && seen.target != _anchor && seen.position.y >= kLowestAnchor &&
          sight.ClearLine(hand, seen.target->GetEntity()))
        others.push_back(seen);
    if (!others.empty()) best = others[static_cast<std::size_t>(_explored++) % others.size()];
  }
  if (!best) return false;
  _anchor = best->target;
  _lastAnchorShot = _frame + kTapFrames;
  Press(engine::Ref<engine::Transform>(&best->target->GetTransform()), best->screen, kTapFrames, Doing::Swinging,
        _frame);
  return true;
}

}  // namespace pelorin::game
