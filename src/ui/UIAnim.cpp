#include "ui/UIAnim.h"

#include "ui/QButton.h"

namespace pelorin::game {

void UIAnim::OnEnable() {
  QButton* button = Get<QButton>();
  if (!button) return;
  // Owned by this component, so a destroyed animation is no longer called; a disabled one still is.
  const engine::Ref<engine::Object> self(this);
  if (eventType == UIEvent::Click) {
    button->PointerDown.AddListener([this] { Positive(); }, self);
    button->PointerUp.AddListener([this] { Negative(); }, self);
  } else if (eventType == UIEvent::Hover) {
    button->MouseEnter.AddListener([this] { Positive(); }, self);
    button->MouseExit.AddListener([this] { Negative(); }, self);
  }
}

}  // namespace pelorin::game
