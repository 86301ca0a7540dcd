/*
 * Switches between two looks by moving the foreground and caption and by toggling the background's
 * entity. The button's own PointerDown and PointerUp drive it, using positions captured on
 * enabling.
 */
#include "ui/SpriteButton.h"

#include "engine/core/Entity.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::SpriteButton);

namespace pelorin::game {

namespace {
engine::Vector3 Flat(engine::Vector2 v) { return {v.x, v.y, 0.0f}; }
}  // namespace

void SpriteButton::Anchor(const engine::Ref<engine::RectTransform>& rect, const engine::Vector3& position) {
  if (engine::RectTransform* r = rect.Get()) r->SetAnchoredPosition({position.x, position.y});
}

void SpriteButton::OnEnable() {
  // The foreground must stand in its released place here, since whatever is read becomes the
  // position SetReleased restores.
  if (const engine::RectTransform* f = foreground.Get()) releasePosition = Flat(f->GetAnchoredPosition());
  if (const engine::RectTransform* b = background.Get()) pressPosition = Flat(b->GetAnchoredPosition());
  if (const engine::Text* t = text.Get()) textRect = t->GetEntity().GetComponent<engine::RectTransform>();
  PointerDown.AddListener(this, &SpriteButton::SetPressed);
  PointerUp.AddListener(this, &SpriteButton::SetReleased);
}

void SpriteButton::OnDisable() {
  // Pairs with OnEnable, so that enabling again does not leave each handler registered twice.
  PointerDown.RemoveListener(this, &SpriteButton::SetPressed);
  PointerUp.RemoveListener(this, &SpriteButton::SetReleased);
  // Disabled while held, it would hear no release and read the pressed place as the released one when
  // enabled again; it leaves in the released look instead.
  if (_pressedLook) SetReleased();
}

void SpriteButton::SetPressed() {
  Anchor(foreground, pressPosition);
  if (engine::RectTransform* b = background.Get()) b->GetEntity().SetActive(false);
  // The caption takes the foreground's anchored position, not an offset of its own.
  if (text.Get()) Anchor(textRect, pressPosition);
  _pressedLook = true;
}

// Also called from OnDisable, so it relies only on the stored positions, not on a preceding
// PointerUp.
void SpriteButton::SetReleased() {
  Anchor(foreground, releasePosition);
  if (text.Get()) Anchor(textRect, releasePosition);
  if (engine::RectTransform* b = background.Get()) b->GetEntity().SetActive(true);
  _pressedLook = false;
}

}  // namespace pelorin::game
