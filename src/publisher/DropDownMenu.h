#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace pelorin::game {

/// A panel that drops down behind a gear button: a click of the gear (wired to openCollapseMenu in the
/// file) opens or closes it, its size moving at `collapseTime` units a second while the gear turns to the
/// angle of the new state. A touch outside the menu closes an open panel; elements of the menu carry the
/// tag "DropDownMenu", so a touch on them keeps it open.
class DropDownMenu : public engine::Behaviour {
 public:
  /// Elements that belong to the menu carry this tag.
  static constexpr const char* kMenuTag = "DropDownMenu";

  /// The gear button; it turns with the panel.
  engine::Ref<engine::Button> settingsButton;
  /// The panel whose size animates.
  engine::Ref<engine::RectTransform> dropDownRectTransform;
  /// A touch outside the menu closes it.
  bool autoCollapseOnScreenPress = true;
  /// The panel opens in height (otherwise in width).
  bool openVertical = true;
  /// Size change per second, in the panel's size units.
  float collapseTime = 2000.0f;
  /// Size when closed; at start the axis that doesn't open takes the panel's own.
  engine::Vector2 collapsedSize{0.0f};
  /// Size when open, taken from the panel at start.
  engine::Vector2 openSize{0.0f};
  /// Gear angles about z, degrees.
  float collapsedRotation = 90.0f;
  float openRotation = 45.0f;
  /// The panel is closed or closing.
  bool optionsMenuCollapsed = true;
  engine::Vector2 targetSize{0.0f};
  float targetRotation = 0.0f;
  /// The size is moving.
  bool isAnimating = false;

  /// Opens a closed (or closing) panel, closes an open (or opening) one.
  void openCollapseMenu();
  /// Closes the panel unless it is closed or closing already.
  void collapseMenu();
  /// Closes the panel at once, gear included.
  void setCollapsed();
  /// Turns the gear to `targetRotation` over 0.2 s.
  engine::Routine RotateGear();

  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<DropDownMenu>& t) {
    PELORIN_FIELD(t, settingsButton);
    PELORIN_FIELD(t, dropDownRectTransform);
    PELORIN_FIELD(t, autoCollapseOnScreenPress);
    PELORIN_FIELD(t, openVertical);
    PELORIN_FIELD(t, collapseTime);
    PELORIN_FIELD(t, collapsedSize);
    PELORIN_FIELD(t, openSize);
    PELORIN_FIELD(t, collapsedRotation);
    PELORIN_FIELD(t, openRotation);
    PELORIN_FIELD(t, optionsMenuCollapsed);
    PELORIN_FIELD(t, targetSize);
    PELORIN_FIELD(t, targetRotation);
    PELORIN_FIELD(t, isAnimating);
    t.Method("openCollapseMenu", &DropDownMenu::openCollapseMenu);
    t.Method("collapseMenu", &DropDownMenu::collapseMenu);
    t.Method("setCollapsed", &DropDownMenu::setCollapsed);
  }

 private:
  void AnimatePanel();
  /// Whether a touch that began at this point lands on an element of the menu.
  bool IsOnMenu(engine::Vector2 screenPoint) const;
  bool HasPanel();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DropDownMenu, "DropDownMenu");
