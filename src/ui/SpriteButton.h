#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/QButton.h"

namespace pelorin::game {

/// A button drawn as a raised part over a pressed part: pressing it moves the foreground (and its
/// caption) down onto the background's place and hides the background; releasing puts both back. The
/// look follows its own PointerDown and PointerUp, so a button greyed out while held stays pressed
/// until it is pressed and released again.
class SpriteButton : public QButton {
 public:
  void SetPressed();
  void SetReleased();
  bool IsPressedLook() const { return _pressedLook; }

  /// Reads the released and pressed positions from the parts as they stand.
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<SpriteButton>& t) {
    t.Base<QButton>();
    PELORIN_FIELD(t, foreground);
    PELORIN_FIELD(t, background);
    PELORIN_FIELD(t, text);
    PELORIN_FIELD(t, releasePosition);
    PELORIN_FIELD(t, pressPosition);
    PELORIN_FIELD(t, textRect);
    t.Method("SetPressed", &SpriteButton::SetPressed);
    t.Method("SetReleased", &SpriteButton::SetReleased);
  }

  engine::Ref<engine::RectTransform> foreground;
  engine::Ref<engine::RectTransform> background;
  /// Optional caption that moves with the foreground.
  engine::Ref<engine::Text> text;
  engine::Vector3 releasePosition{0.0f};
  engine::Vector3 pressPosition{0.0f};
  engine::Ref<engine::RectTransform> textRect;

 private:
  static void Anchor(const engine::Ref<engine::RectTransform>& rect, const engine::Vector3& position);

  bool _pressedLook = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::SpriteButton, "Qorra.UI.SpriteButton");
