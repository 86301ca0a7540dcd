#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "core/TrackableValue.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "framework/QMath.h"
#include "framework/SmartScript.h"
#include "presentation/TweenSugar.h"
#include "ui/PunchMode.h"

namespace pelorin::game {

/// A text label bound to an observable value: it redraws when the value changes, optionally counting up
/// to each new value, and punches the label or its icon on every change after its first 0.1 s.
///
/// It follows the value found when it is enabled and lets go of it when disabled. A value that lives in
/// another component is borrowed (see Borrow) so that the label never touches it after its owner is gone.
template <class T>
class TrackableValueUI : public SmartScript {
 public:
  static constexpr const char* kNotNumeric = "If you want numeric animation, label also should be float or int!";
  static constexpr const char* kNoValue = "TrackableValueUI: no value to show on ";
  /// Game time after enabling during which a change does not punch, seconds.
  static constexpr double kPunchGrace = 0.1;

  /// True once more than kPunchGrace seconds of game time have passed since enabling, unless the mode
  /// is None.
  bool CanPunch() const { return Now() - _timeSinceStart > kPunchGrace && _punchMode != PunchMode::None; }

  /// Shows a new value: counts up to it when a count-up is set, else writes it at once (and punches).
  void Redraw(T newValue) {
    if (_numericAnimationDuration > 0.0f) {
      PlayNumericAnimation(newValue);
      return;
    }
    if (_label) _label->SetText(ValueToText(newValue));
    if (CanPunch()) PlayPunch();
  }

  /// Counts the label from the last target up to this one, then punches. Fails with kNotNumeric for a
  /// value that is not a double, a float or a 32-bit integer.
  void PlayNumericAnimation(T newValue) {
    if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float> || std::is_same_v<T, std::int32_t>) {
      const float start = _lastDesired;
      const auto target = static_cast<float>(newValue);
      _lastDesired = target;
      engine::Ref<TrackableValueUI> self(this);
      auto tween = engine::Tweens::To<float>([start] { return start; },
                                             [self](const float& x) {
                                               if (self && self->_label) self->_label->SetText(self->FloatToText(x));
                                             },
                                             target, _numericAnimationDuration);
      tween->SetDelay(std::max(0.0f, _numericAnimationDelay));
      tween->SetTarget(engine::Ref<engine::Object>(static_cast<engine::Object*>(this)));
      tween->OnComplete([self] {
        if (self) self->PlayPunch();
      });
    } else {
      (void)newValue;
      throw engine::Failure(kNotNumeric);
    }
  }

  /// Punches what the mode names, from its rest scale; the punch still playing is stopped first.
  void PlayPunch() {
    engine::Transform* target = nullptr;
    switch (_punchMode) {
      case PunchMode::Icon:
        if (_icon) target = ResetIcon();
        break;
      case PunchMode::Label:
        if (_label) target = ResetLabel();
        break;
      case PunchMode::Both: {
        engine::Transform* icon = _icon ? ResetIcon() : nullptr;
        engine::Transform* label = _label ? ResetLabel() : nullptr;
        target = label ? label : icon;
        break;
      }
      case PunchMode::None:
        break;
    }
    if (_punchTween) _punchTween->Kill();
    _punchTween.reset();
    if (target) _punchTween = TweenSugar::PunchUI(*target);
  }

  /// The punch playing or last played; none before the first.
  const engine::TweenerRef<engine::Vector3>& PunchTween() const { return _punchTween; }
  /// The target of the last count-up (0 before the first).
  float LastDesired() const { return _lastDesired; }

  void OnEnable() override {
    _trackableOwner = nullptr;
    _trackable = FindTrackable();
    if (_icon) _iconOriginalLocalScale = _icon->GetLocalScale();
    if (_label) _labelOriginalLocalScale = _label->GetEntity().GetTransform().GetLocalScale();
    _timeSinceStart = Now();
    if (!_trackable) {
      engine::LogError(kNoValue + GetEntity().GetName() + "!");
      return;
    }
    _trackable->Changed.Add(this, &TrackableValueUI::Redraw);
    Redraw(_trackable->Value());
  }

  void OnDisable() override {
    if (_trackable && TrackableAlive()) _trackable->Changed.Remove(this, &TrackableValueUI::Redraw);
    _trackable = nullptr;
  }

  static void Reflect(engine::TypeBuilder<TrackableValueUI>& t) {
    PELORIN_FIELD(t, _label);
    PELORIN_FIELD(t, _icon);
    PELORIN_FIELD(t, _punchMode);
    PELORIN_FIELD(t, _numericAnimationDuration);
    PELORIN_FIELD(t, _numericAnimationDelay);
  }

  /// The text that shows the value.
  engine::Ref<engine::Text> _label;
  /// An icon beside the value that can be punched; optional.
  engine::Ref<engine::Transform> _icon;
  /// What punches on a change.
  PunchMode _punchMode = PunchMode::Icon;
  /// Seconds; above 0 each new value is counted up to over this time, else shown at once.
  float _numericAnimationDuration = -1.0f;
  /// Seconds before a count-up starts; negative counts as 0.
  float _numericAnimationDelay = 0.0f;

 protected:
  /// The value to show, found when the label is enabled; none is logged and nothing is shown.
  virtual TrackableValue<T>* FindTrackable() = 0;
  /// The value's default text form.
  virtual std::string ValueToText(T value) { return fmt::format("{}", value); }
  /// A count-up's current value as a whole number (ties to even).
  virtual std::string FloatToText(float value) { return fmt::format("{}", QMath::Round(value)); }

  /// For FindTrackable: the value found lives in this component and dies with it.
  void Borrow(engine::Object& owner) { _trackableOwner = engine::Ref<engine::Object>(&owner); }

 private:
  static double Now() {
    engine::Engine* engine = engine::Engine::Current();
    return engine ? engine->GetTime().Now(true) : 0.0;
  }
  bool TrackableAlive() const { return !_trackableOwner.IsSet() || static_cast<bool>(_trackableOwner); }
  engine::Transform* ResetIcon() {
    _icon->SetLocalScale(_iconOriginalLocalScale);
    return _icon.Get();
  }
  engine::Transform* ResetLabel() {
    engine::Transform& transform = _label->GetEntity().GetTransform();
    transform.SetLocalScale(_labelOriginalLocalScale);
    return &transform;
  }

  TrackableValue<T>* _trackable = nullptr;
  engine::Ref<engine::Object> _trackableOwner;
  engine::Vector3 _iconOriginalLocalScale{1.0f};
  engine::Vector3 _labelOriginalLocalScale{1.0f};
  double _timeSinceStart = 0.0;
  float _lastDesired = 0.0f;
  engine::TweenerRef<engine::Vector3> _punchTween;
};

}  // namespace pelorin::game
