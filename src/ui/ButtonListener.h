#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "ui/QButton.h"

namespace pelorin::game {

/// Attaches code to the clicks of the QButton on its own entity: while enabled, each click of that
/// button calls OnClick. Without a QButton on the entity it does nothing.
class ButtonListener : public SmartScript {
 public:
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<ButtonListener>&) {}

 protected:
  /// The QButton on this entity, found when the listener is enabled; none without one.
  QButton* Button() const { return _button.Get(); }
  virtual void OnClick() = 0;

 private:
  engine::Ref<QButton> _button;
  engine::EventToken _clickToken = 0;
};

}  // namespace pelorin::game
