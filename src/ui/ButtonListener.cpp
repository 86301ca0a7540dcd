/*
 * Ties a click subscription to the enabled state: enabling finds the button and subscribes,
 * disabling removes that same subscription by its token.
 */
#include "ui/ButtonListener.h"

namespace pelorin::game {

void ButtonListener::OnEnable() {
  _button = Get<QButton>();
  if (QButton* button = _button.Get())
    _clickToken = button->Clicked.AddListener([this] { OnClick(); }, engine::Ref<engine::Object>(this));
}

void ButtonListener::OnDisable() {
  if (QButton* button = _button.Get()) button->Clicked.RemoveListener(_clickToken);
  _clickToken = 0;
}

}  // namespace pelorin::game
