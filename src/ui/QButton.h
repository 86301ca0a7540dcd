#pragma once
#include "engine/assets/PersistentEvent.h"
#include "engine/assets/Reflection.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// The game's button: turns the pointer's events over its element into five designer-wired events and
/// greys itself out. While it is not interactive it raises none of them, PointerUp included.
class QButton : public SmartScript,
                public engine::IPointerClickHandler,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IPointerEnterHandler,
                public engine::IPointerExitHandler {
 public:
  bool IsInteractive() const { return _isInteractive; }
  /// A change sets the alpha of every graphic in the button's active hierarchy at once: 1 when it
  /// becomes interactive, `_disabledAlpha` when it stops. Setting the value it has touches nothing.
  void IsInteractive(bool value);
  void SetPointerDownAsClick() { _clickIsPointerDown = true; }
  void SetModeToNumeric() { needShowAdvancedProperties = !needShowAdvancedProperties; }
  float DisabledAlpha() const { return _disabledAlpha; }
  bool ClickIsPointerDown() const { return _clickIsPointerDown; }

  void OnPointerClick(const engine::PointerEventData& data) override;
  void OnPointerDown(const engine::PointerEventData& data) override;
  void OnPointerUp(const engine::PointerEventData& data) override;
  void OnPointerEnter(const engine::PointerEventData& data) override;
  void OnPointerExit(const engine::PointerEventData& data) override;

  static void Reflect(engine::TypeBuilder<QButton>& t) {
    PELORIN_FIELD(t, Clicked);
    PELORIN_FIELD(t, _disabledAlpha);
    PELORIN_FIELD(t, _clickIsPointerDown);
    PELORIN_FIELD(t, PointerDown);
    PELORIN_FIELD(t, PointerUp);
    PELORIN_FIELD(t, MouseEnter);
    PELORIN_FIELD(t, MouseExit);
    PELORIN_FIELD(t, needShowAdvancedProperties);
    PELORIN_FIELD(t, _isInteractive);
    t.Method("SetPointerDownAsClick", &QButton::SetPointerDownAsClick);
    t.Method("SetModeToNumeric", &QButton::SetModeToNumeric);
    t.Method("IsInteractive", static_cast<void (QButton::*)(bool)>(&QButton::IsInteractive));
  }

  /// On a click, or on the pointer going down when `_clickIsPointerDown` is set.
  engine::PersistentEvent<> Clicked;
  /// Alpha of the button's graphics while it is not interactive.
  float _disabledAlpha = 0.7f;
  bool _clickIsPointerDown = false;
  engine::PersistentEvent<> PointerDown;
  /// When the pointer that went down on the element goes up, wherever it is.
  engine::PersistentEvent<> PointerUp;
  engine::PersistentEvent<> MouseEnter;
  engine::PersistentEvent<> MouseExit;
  /// Shown in the editor only.
  bool needShowAdvancedProperties = false;

 protected:
  bool _isInteractive = true;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::QButton, "Qorra.UI.QButton");
