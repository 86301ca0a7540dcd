#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiDrawContext.h"

namespace pelorin::engine {

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<Graphic>();
  PELORIN_FIELD(t, _uvMin);
  PELORIN_FIELD(t, _uvMax);
  PELORIN_FIELD(t, _fillMethod);
  PELORIN_FIELD(t, _fillAmount);
  PELORIN_FIELD(t, _fillOrigin);
  PELORIN_FIELD(t, _radii);
}

void Image::OnValidate() { SetFillAmount(_fillAmount); }

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::FilledRect(const Rect& rect) const {
  Rect r = rect;
  const float f = _fillAmount;
  switch (_fillMethod) {
    case ImageFillMethod::None:
      break;
    case ImageFillMethod::Horizontal:
      if (_fillOrigin == 0) r.max.x = rect.min.x + rect.Width() * f;
      else r.min.x = rect.max.x - rect.Width() * f;
      break;
    case ImageFillMethod::Vertical:
      if (_fillOrigin == 0) r.max.y = rect.min.y + rect.Height() * f;
      else r.min.y = rect.max.y - rect.Height() * f;
      break;
  }
  return r;
}

void Image::Populate(UiDrawContext& context, const Rect& rect) {
  const Rect shown = FilledRect(rect);
  // The texture is cut with the rect, so a filled bar shows its art unstretched.
  Vector2 uvMin = _uvMin, uvMax = _uvMax;
  if (shown != rect && rect.Width() > 0.0f && rect.Height() > 0.0f) {
    const Vector2 uvSize = _uvMax - _uvMin;
    uvMin = _uvMin + uvSize * (shown.min - rect.min) / rect.Size();
    uvMax = _uvMin + uvSize * (shown.max - rect.min) / rect.Size();
  }
  context.AddQuad(shown, GetDrawnColor(), _texture, uvMin, uvMax, GetCornerRadii());
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Image);
