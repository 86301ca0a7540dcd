/*
 * Keeps pressed and hovered flags from the pointer callbacks and raises the click events, while
 * the frame tick moves the target graphic's tint towards the colour those flags ask for. The
 * graphic's current tint is the only fade progress kept, so a state change halfway through a fade
 * continues from there.
 */
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace pelorin::engine {

namespace {
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

bool Button::IsInteractable() const { return _interactable && CanvasGroup::IsInteractableAt(GetEntity()); }

Color Button::TargetTint() const {
  // The order is the priority: a button locked while held shows disabled, and pressed wins over
  // hovered.
  if (!IsInteractable()) return disabledColor;
  if (_pressed) return pressedColor;
  if (_hovered) return highlightedColor;
  return normalColor;
}

void Button::Reflect(TypeBuilder<Button>& t) {
  PELORIN_FIELD(t, _interactable);
  PELORIN_FIELD(t, _target);
  PELORIN_FIELD(t, _onClick);
  PELORIN_FIELD(t, normalColor);
  PELORIN_FIELD(t, highlightedColor);
  PELORIN_FIELD(t, pressedColor);
  PELORIN_FIELD(t, disabledColor);
  PELORIN_FIELD(t, fadeDuration);
}

void Button::OnCreate() {
  if (!_target.IsSet()) _target = GetEntity().GetComponent<Graphic>();
}

void Button::OnEnable() { ApplyTint(true); }

// EventSystem delivers nothing to a disabled button, so a flag left set here would miss its
// release or exit and still show after re-enabling.
void Button::OnDisable() {
  _pressed = false;
  _hovered = false;
  if (Graphic* g = _target.Get()) g->SetTint(normalColor);
}

void Button::OnFrameTick() { ApplyTint(false); }

void Button::ApplyTint(bool instant) {
  Graphic* g = _target.Get();
  if (!g) return;
  const Color wanted = TargetTint();
  if (g->GetTint() == wanted) return;
  if (instant || fadeDuration <= 0.0f) {
    g->SetTint(wanted);
    return;
  }
  // Real time, so a paused game's buttons still respond; a fixed share per frame would tie the fade
  // to the frame rate, so it steps by time.
  const Color from = g->GetTint();
  const float step = GetEngine().GetTime().UnscaledDeltaTime() / fadeDuration;
  // The largest channel gap sets the pace and all channels arrive together. With a fade of 0.1 s
  // and a 0.02 s frame, step is 0.2, so a gap of 0.5 closes by 0.2 / 0.5 = 40% this frame.
  const float distance = std::max({std::abs(wanted.r - from.r), std::abs(wanted.g - from.g),
                                   std::abs(wanted.b - from.b), std::abs(wanted.a - from.a)});
  g->SetTint(distance <= step ? wanted : Lerp(from, wanted, step / distance));
}

void Button::OnPointerDown(const PointerEventData&) {
  if (IsInteractable()) _pressed = true;
}

void Button::OnPointerUp(const PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  _clicked.Raise();
  _onClick.Raise();
}

void Button::OnPointerEnter(const PointerEventData&) { _hovered = true; }
void Button::OnPointerExit(const PointerEventData&) { _hovered = false; }

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Button);
