#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace pelorin::game {

/// The publisher's button base: before its first tick it takes the standard button of its entity (adding
/// one when there is none), drops the listeners code had added to its click and listens itself, so a
/// click calls OnClick(). Calls a designer wired in the file stay.
class VTButton : public engine::Behaviour {
 public:
  void OnStart() override;
  /// A click of the button; nothing in the base.
  virtual void OnClick() {}

  static void Reflect(engine::TypeBuilder<VTButton>& t) { PELORIN_FIELD(t, button); }

  /// The entity's standard button, found or added at start.
  engine::Ref<engine::Button> button;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VTButton, "Vantoro.VTButton");
