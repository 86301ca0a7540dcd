/*
 * Checks the interactive flag before raising the event that matches each pointer callback. Clicked
 * comes from the click or from the press, depending on `_clickIsPointerDown`.
 */
#include "ui/QButton.h"

#include "engine/ui/Graphic.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::QButton);

namespace pelorin::game {

void QButton::IsInteractive(bool value) {
  if (value != _isInteractive) {
    const float alpha = value ? 1.0f : _disabledAlpha;
    // The alpha is overwritten, not scaled: a graphic designed at 0.5 comes back at 1.
    for (engine::Graphic* graphic : ChildrenGets<engine::Graphic>()) graphic->SetAlpha(alpha);
  }
  _isInteractive = value;
}

void QButton::OnPointerClick(const engine::PointerEventData&) {
  // In press mode OnPointerDown raises Clicked; raising it here too would count one press twice.
  if (_isInteractive && !_clickIsPointerDown) Clicked.Raise();
}

void QButton::OnPointerDown(const engine::PointerEventData&) {
  if (!_isInteractive) return;
  PointerDown.Raise();
  // A listener of PointerDown may have greyed the button out; the click still belongs to this press.
  if (_clickIsPointerDown) Clicked.Raise();
}

void QButton::OnPointerUp(const engine::PointerEventData&) {
  if (_isInteractive) PointerUp.Raise();
}

void QButton::OnPointerEnter(const engine::PointerEventData&) {
  if (_isInteractive) MouseEnter.Raise();
}

void QButton::OnPointerExit(const engine::PointerEventData&) {
  if (_isInteractive) MouseExit.Raise();
}

}  // namespace pelorin::game
