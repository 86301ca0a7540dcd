/*
 * Links a health to a slider by event rather than by polling: enabling subscribes UpdateSlider to
 * PointsChanged, and disabling takes it off again. The start step sets the slider's range and
 * shows it full; later changes arrive through the event.
 */
#include "level/HealthBar.h"

#include "engine/core/Log.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::HealthBar);

namespace pelorin::game {

void HealthBar::OnEnable() {
  _slider = GetEntity().GetComponent<engine::Slider>();
  if (!targetHealth) {
    engine::LogError("HealthBar " + GetName() + " has no target health");
    return;
  }
  targetHealth->PointsChanged.Add(this, &HealthBar::UpdateSlider);
  // Remembers the health actually subscribed to, so OnDisable unsubscribes from that one even if
  // `targetHealth` has been changed since.
  _subscribed = targetHealth;
}

void HealthBar::OnDisable() {
  // The health may have gone first (it destroys its entity at death); its event went with it.
  if (_subscribed) _subscribed->PointsChanged.Remove(this, &HealthBar::UpdateSlider);
  _subscribed.Reset();
}

void HealthBar::OnStart() {
  if (!targetHealth || !_slider) {
    engine::LogError("HealthBar " + GetName() + " needs a target health and a slider on its entity");
    return;
  }
  const float max = targetHealth->MaxPoints();
  _slider->SetRange(_slider->GetMinValue(), max);
  // Starts at the maximum without reading the current points; the next PointsChanged brings them
  // in.
  _slider->SetValue(max);
  SetFillColor(1.0f);
}

void HealthBar::UpdateSlider() {
  if (!targetHealth || !_slider) return;
  _slider->SetValue(targetHealth->CurrentPoints());
  _slider->SetRange(_slider->GetMinValue(), targetHealth->MaxPoints());
  SetFillColor(_slider->GetNormalizedValue());
}

void HealthBar::SetFillColor(float t) {
  if (fill) fill->SetColor(gradient.Evaluate(t));
}

}  // namespace pelorin::game
