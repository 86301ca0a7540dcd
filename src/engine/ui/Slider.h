#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"

namespace pelorin::engine {

class RectTransform;

/// Which way a slider grows.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum shown by a fill rect (stretched from the start edge to
/// the value) and an optional handle; the pointer sets it by pressing or dragging over the fill's area.
class Slider : public Behaviour, public IPointerDownHandler, public IDragHandler {
 public:
  /// Raised with the new value whenever SetValue or the pointer changes it.
  Event<float>& ValueChanged() { return _valueChanged; }

  float GetValue() const { return _value; }
  /// Clamped to the range (and rounded when whole numbers are on); raises ValueChanged when it changes.
  void SetValue(float value) { Set(value, true); }
  void SetValueWithoutNotify(float value) { Set(value, false); }
  /// The value as a fraction of the range, 0..1.
  float GetNormalizedValue() const;
  void SetNormalizedValue(float t);

  float GetMinValue() const { return _min; }
  float GetMaxValue() const { return _max; }
  void SetRange(float min, float max);
  bool IsWholeNumbers() const { return _wholeNumbers; }
  void SetWholeNumbers(bool on);
  SliderDirection GetDirection() const { return _direction; }
  void SetDirection(SliderDirection d);

  /// Stretched to show the value: its anchors run from the start edge to the value.
  const Ref<RectTransform>& GetFillRect() const { return _fill; }
  void SetFillRect(Ref<RectTransform> fill);
  /// Anchored at the value along the slider.
  const Ref<RectTransform>& GetHandleRect() const { return _handle; }
  void SetHandleRect(Ref<RectTransform> handle);

  bool IsInteractable() const;
  void SetInteractable(bool on) { _interactable = on; }

  /// Brings a file's value into its range, without raising ValueChanged.
  void OnValidate() override;
  void OnEnable() override;
  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;

  static void Reflect(TypeBuilder<Slider>& t);

 private:
  void Set(float value, bool notify);
  float Clamp(float value) const;
  void UpdateVisuals();
  void SetFromPointer(const PointerEventData& data);

  Event<float> _valueChanged;
  float _value = 0.0f;
  float _min = 0.0f;
  float _max = 1.0f;
  bool _wholeNumbers = false;
  bool _interactable = true;
  SliderDirection _direction = SliderDirection::LeftToRight;
  Ref<RectTransform> _fill;
  Ref<RectTransform> _handle;
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::SliderDirection, "Pelorin.SliderDirection",
                   {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});

PELORIN_CONTENT_NAME(pelorin::engine::Slider, "Pelorin.Slider");
