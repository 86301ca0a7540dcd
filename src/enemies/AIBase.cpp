/*
 * Drives a unit's AI from the frame callbacks. Creation prepares the optional debug label and the
 * unit list, then lets the subclass build its state machine. Each frame ticks the machine first,
 * refreshes the label from the resulting state, and runs the slower think tick when its time has
 * come; the late tick turns the label. The settings are read anew every frame, so switching the AI
 * off there takes effect at once.
 */
#include "enemies/AIBase.h"

#include <exception>

#include "enemies/GeneralAISettings.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/CommonGameplayFacade.h"
#include "framework/ComponentQueries.h"
#include "framework/LazySugar.h"

namespace pelorin::game {

namespace {

// Without the settings asset (reported once by its loader) the AI runs on the asset's defaults.
bool IsAIEnabled(const GeneralAISettings* settings) { return !settings || settings->isAIEnabled; }
// Missing settings count as off, so a true result also proves the pointer is not null;
// CreateStateLabel relies on that when it dereferences the settings.
bool IsFsmDebugEnabled(const GeneralAISettings* settings) { return settings && settings->fsmDebugEnabled; }

}  // namespace

void AIBase::OnCreate() {
  GameStateMachineUser::OnCreate();
  if (IsFsmDebugEnabled(GeneralAISettings::Instance())) CreateStateLabel();
  // Found before InitStateMachine, so that a subclass can already use the unit list while it
  // builds its states.
  _hasher = LazySugar::FindLazy<UnitHasher>();
  InitStateMachine();
}

void AIBase::CreateStateLabel() {
  const GeneralAISettings& settings = *GeneralAISettings::Instance();
  if (!settings.debugCanvasPrefab.IsSet()) {
    engine::LogError("The AI state label of " + GetEntity().GetName() +
                     " can't be shown: debugCanvasPrefab is not set");
    return;
  }
  // A broken label is a debugging aid gone missing, not a reason for the AI not to run.
  try {
    engine::Entity& label = engine::Instantiate(settings.debugCanvasPrefab, &GetTransform());
    label.GetTransform().SetLocalPosition(engine::Vector3(0.0f));
    _labelRoot = &label.GetTransform();
    _stateLabel = ComponentQueries::ChildrenGet<engine::Text>(label);
    if (!_stateLabel)
      engine::LogError("The AI state label template " + settings.debugCanvasPrefab.name + " has no text");
  } catch (const std::exception& failure) {
    engine::LogError("The AI state label of " + GetEntity().GetName() + " can't be made: " + failure.what());
  }
  _camera = CommonGameplayFacade::_mainCamera();
}

std::string AIBase::StateLabelText() {
  std::string text;
  // AIState is polymorphic, so typeid on the dereferenced pointer names the concrete state class,
  // not AIState.
  if (const AIState* state = _fsm ? _fsm->CurrentState() : nullptr)
    text = state->Commentary().empty() ? engine::SimpleTypeName(typeid(*state)) : state->Commentary();
  return text + GetAdditionalFsmDebugInfo();
}

void AIBase::RefreshStateLabel() {
  engine::Text* label = _stateLabel.Get();
  if (!label) return;
  std::string text = StateLabelText();
  // The text is built every frame but handed over only when it differs, which spares the label
  // needless updates.
  if (text != label->GetText()) label->SetText(std::move(text));
}

void AIBase::OnFrameTick() {
  const GeneralAISettings* settings = GeneralAISettings::Instance();
  if (!IsEnabled() || !IsAIEnabled(settings)) return;
  if (_fsm) _fsm->Tick();
  if (IsFsmDebugEnabled(settings)) RefreshStateLabel();
  if (_tickDelay < 0.0f) {
    Tick();
    return;
  }
  const double now = GetEngine().GetTime().TimeSinceStart();
  // The next time counts from this frame, not from the planned time, so missed ticks are not made
  // up. With a delay of 1, a tick at 4.05 makes the next one due after 5.05. With a delay of 0 it
  // thinks on each frame in which scaled time has advanced.
  if (now > _timeOfNextTick) {
    // Set before thinking, so that a think tick that fails waits its period like any other.
    _timeOfNextTick = now + _tickDelay;
    Tick();
  }
}

void AIBase::OnLateFrameTick() {
  engine::Transform* label = _labelRoot.Get();
  if (!label) return;
  // Looked up again for as long as there is no camera, be it not yet found or destroyed since.
  if (!_camera) _camera = CommonGameplayFacade::_mainCamera();
  if (const engine::Camera* camera = _camera.Get())
    label->LookAt(label->GetPosition() - camera->GetTransform().Forward());
}

void AIBase::OnGameFinish() { SetEnabled(false); }

}  // namespace pelorin::game
