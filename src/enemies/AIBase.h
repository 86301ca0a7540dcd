#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/GameStateMachineUser.h"
#include "enemies/StateMachine.h"
#include "enemies/UnitHasher.h"
#include "engine/assets/Reflection.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace pelorin::game {

/// The base of a unit's AI: it owns one StateMachine, which the subclass builds in InitStateMachine, and
/// ticks it every frame; a slower think tick (Tick) runs every `_tickDelay` seconds. Both stop for good
/// when the game is finished (the component disables itself), and neither runs while the general AI
/// settings switch the AI off. With the settings' fsmDebugEnabled, a label over the unit shows the
/// current state.
class AIBase : public GameStateMachineUser {
 public:
  /// The machine, once InitStateMachine has built it.
  game::StateMachine* Fsm() const { return _fsm.get(); }
  /// The debug label's text element, when there is one.
  engine::Text* StateLabel() const { return _stateLabel.Get(); }
  /// What the label shows: the current state's commentary, or its class name when it has none, followed
  /// by GetAdditionalFsmDebugInfo(). Only the additional part without a current state.
  std::string StateLabelText();

  /// Binds the game-state callbacks, makes the debug label, finds the unit list, builds the machine.
  void OnCreate() override;
  /// The machine's tick, the label, then the think tick when it is due.
  void OnFrameTick() override;
  /// Turns the label to the main camera.
  void OnLateFrameTick() override;
  /// Disables the AI.
  void OnGameFinish() override;

  static void Reflect(engine::TypeBuilder<AIBase>& t) { PELORIN_FIELD(t, _tickDelay); }

  /// Seconds of scaled time between think ticks; negative: every frame.
  float _tickDelay = 1.0f;

 protected:
  /// Builds `_fsm`, its states and transitions, and sets the first state.
  virtual void InitStateMachine() = 0;
  /// Appended to the label's text.
  virtual std::string GetAdditionalFsmDebugInfo() { return {}; }
  /// The think tick.
  virtual void Tick() {}

  /// Shorthand for _fsm->AddTransition.
  void At(std::shared_ptr<AIState> from, std::shared_ptr<AIState> to, game::StateMachine::Predicate condition) {
    _fsm->AddTransition(std::move(from), std::move(to), std::move(condition));
  }

  /// The transform of the first unit in `units`' order (not the closest) that is not on this AI's entity,
  /// lies nearer than `distance` and satisfies `predicate` (called with the unit); none without one.
  template <class Units, class Predicate>
  engine::Transform* GetNearest(Units&& units, float distance, Predicate&& predicate) const {
    const engine::Vector3 here = GetTransform().GetPosition();
    const float limit = distance * distance;
    for (auto* unit : units) {
      if (!unit || &unit->GetEntity() == &GetEntity()) continue;
      engine::Transform& there = unit->GetTransform();
      const engine::Vector3 d = there.GetPosition() - here;
      if (glm::dot(d, d) < limit && predicate(*unit)) return &there;
    }
    return nullptr;
  }

  // Spelled game::StateMachine here and in subclasses: StateMachine() alone is the game-state machine of
  // GameStateMachineUser.
  std::unique_ptr<game::StateMachine> _fsm;
  /// The scene's unit list, found (or made) at creation.
  engine::Ref<UnitHasher> _hasher;
  engine::Ref<engine::Text> _stateLabel;

 private:
  void CreateStateLabel();
  void RefreshStateLabel();

  /// Scaled seconds since the engine started.
  double _timeOfNextTick = 0.0;
  engine::Ref<engine::Transform> _labelRoot;
  engine::Ref<engine::Camera> _camera;
};

}  // namespace pelorin::game
