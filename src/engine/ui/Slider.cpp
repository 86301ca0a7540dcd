/*
 * Keeps a value inside a range and shows it through the anchors of a fill and a handle. Changes
 * from code and from the pointer meet in Set, which clamps, stores and moves the visuals before
 * raising the event, so listeners see the finished state. A pointer position becomes a fraction of
 * the slider's area, then a value. OnValidate only clamps, and OnEnable brings the visuals into
 * line.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace pelorin::engine {

float Slider::Clamp(float value) const {
  // std::clamp needs its lower bound first, so a range given backwards is put in order here.
  value = std::clamp(value, std::min(_min, _max), std::max(_min, _max));
  return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float v = Clamp(value);
  const bool changed = v != _value;
  _value = v;
  UpdateVisuals();
  if (changed && notify) _valueChanged.Raise(v);
}

// An empty range gives 0 instead of dividing by zero. A backwards range works too: from 10 to 0, a
// value of 4 gives -6 / -10 = 0.6.
float Slider::GetNormalizedValue() const { return _max == _min ? 0.0f : (_value - _min) / (_max - _min); }

void Slider::SetNormalizedValue(float t) { SetValue(_min + (_max - _min) * t); }

void Slider::SetRange(float min, float max) {
  _min = min;
  _max = max;
  // Setting the value again fits it to the new range and may raise ValueChanged: 8 becomes 5 under
  // 0 to 5.
  SetValue(_value);
}

void Slider::SetWholeNumbers(bool on) {
  _wholeNumbers = on;
  SetValue(_value);
}

void Slider::SetDirection(SliderDirection d) {
  _direction = d;
  UpdateVisuals();
}

void Slider::SetFillRect(Ref<RectTransform> fill) {
  _fill = std::move(fill);
  UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> handle) {
  _handle = std::move(handle);
  UpdateVisuals();
}

bool Slider::IsInteractable() const { return _interactable && CanvasGroup::IsInteractableAt(GetEntity()); }

void Slider::Reflect(TypeBuilder<Slider>& t) {
  PELORIN_FIELD(t, _value);
  PELORIN_FIELD(t, _min);
  PELORIN_FIELD(t, _max);
  PELORIN_FIELD(t, _wholeNumbers);
  PELORIN_FIELD(t, _interactable);
  PELORIN_FIELD(t, _direction);
  PELORIN_FIELD(t, _fill);
  PELORIN_FIELD(t, _handle);
}

void Slider::OnValidate() { _value = Clamp(_value); }

void Slider::OnEnable() { UpdateVisuals(); }

void Slider::UpdateVisuals() {
  const float t = std::clamp(GetNormalizedValue(), 0.0f, 1.0f);
  const bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
  const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  if (RectTransform* fill = _fill.Get()) {
    Vector2 min(0.0f), max(1.0f);
    // At t = 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed; the other axis stays fully
    // stretched.
    if (reversed) min[axis] = 1.0f - t;
    else max[axis] = t;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handle.Get()) {
    Vector2 min(0.0f), max(1.0f);
    // The anchors meet along the slider, so the handle's length there comes from its size delta
    // alone.
    min[axis] = max[axis] = reversed ? 1.0f - t : t;
    handle->SetAnchors(min, max);
  }
}

void Slider::SetFromPointer(const PointerEventData& data) {
  // Only pointer input is blocked here; code can still set the value.
  if (!IsInteractable()) return;
  // The fill's parent is the area the value spans; without a fill, the slider's own rect.
  RectTransform* area = nullptr;
  if (RectTransform* fill = _fill.Get(); fill && fill->GetTransform().GetParent())
    area = fill->GetTransform().GetParent()->GetEntity().GetComponent<RectTransform>();
  if (!area) area = GetEntity().GetComponent<RectTransform>();
  Vector2 local;
  if (!area || !area->ScreenPointToLocal(data.position, local)) return;
  const Rect r = area->GetRect();
  const bool horizontal = _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft;
  const bool reversed = _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
  const float length = horizontal ? r.Width() : r.Height();
  if (length <= 0.0f) return;
  // Subtracting the rect's minimum is needed because local space has its origin at the pivot. From
  // -100 to 100, a local x of 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  float t = std::clamp(horizontal ? (local.x - r.min.x) / length : (local.y - r.min.y) / length, 0.0f, 1.0f);
  if (reversed) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& data) { SetFromPointer(data); }
void Slider::OnDrag(const PointerEventData& data) { SetFromPointer(data); }

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Slider);
