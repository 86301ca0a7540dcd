/*
 * Turns an image component into quads. Populate() first cuts the rect to the fill amount and picks
 * the texture, then adds either one quad or, when a border is set, up to nine pieces. In both
 * cases the texture coordinates are cut in step with the rect, so a partial fill reveals the art
 * instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSystem.h"

namespace pelorin::engine {

void Image::Reflect(TypeBuilder<Image>& t) {
  t.Base<Graphic>();
  PELORIN_FIELD(t, _sprite);
  PELORIN_FIELD(t, _uvMin);
  PELORIN_FIELD(t, _uvMax);
  PELORIN_FIELD(t, _fillMethod);
  PELORIN_FIELD(t, _fillAmount);
  PELORIN_FIELD(t, _fillOrigin);
  PELORIN_FIELD(t, _radii);
  PELORIN_FIELD(t, _border);
  PELORIN_FIELD(t, _borderScale);
}

// A texture in _texture wins over the sprite. The sprite is looked up again only when its name
// differs from the one last loaded; without a UiSystem nothing is remembered, so the next call
// tries again.
TexturePtr Image::DrawnTexture() {
  if (_texture) return _texture;
  if (!_sprite) return nullptr;
  if (_spriteLoaded != _sprite.name) {
    UiSystem* ui = UiSystem::Of(GetEngine());
    if (!ui) return nullptr;
    _spriteTexture = ui->FindTexture(_sprite.name);
    _spriteLoaded = _sprite.name;
  }
  return _spriteTexture;
}

// Passes the field through its own setter to bring it back into 0..1.
void Image::OnValidate() { SetFillAmount(_fillAmount); }

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

// Origin 0 keeps the min edge, any other value the max edge. For x from 100 to 300 and amount
// 0.25, origin 0 gives 100 to 150, otherwise 250 to 300.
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

namespace {

// Cuts a textured piece down to a rect, its texture coordinates cut with it; false when nothing is left.
bool ClipPiece(Rect& piece, Vector2& uvMin, Vector2& uvMax, const Rect& clip) {
  const Rect cut{glm::max(piece.min, clip.min), glm::min(piece.max, clip.max)};
  // Pieces of zero size also end here, which keeps the divisions by piece.Size() below from
  // dividing by zero.
  if (cut.Width() <= 0.0f || cut.Height() <= 0.0f) return false;
  if (cut != piece) {
    const Vector2 uvSize = uvMax - uvMin;
    const Vector2 from = uvMin + uvSize * (cut.min - piece.min) / piece.Size();
    const Vector2 to = uvMin + uvSize * (cut.max - piece.min) / piece.Size();
    uvMin = from;
    uvMax = to;
    piece = cut;
  }
  return true;
}

// Where the two inner cuts fall along one axis: borders keep their size until the rect is too small for
// both, then shrink in proportion so they still meet.
void SliceAxis(float min, float max, float low, float high, float (&at)[4]) {
  const float length = max - min;
  // Borders of 20 and 40 on a length of 30 shrink by half to 10 and 20, so both cuts land at 10
  // and the middle is empty. The second test avoids dividing by a zero sum.
  if (low + high > length && low + high > 0.0f) {
    const float shrink = length / (low + high);
    low *= shrink;
    high *= shrink;
  }
  at[0] = min;
  at[1] = min + low;
  at[2] = max - high;
  at[3] = max;
}

}  // namespace

void Image::AddSliced(UiDrawContext& context, const Rect& rect, const Rect& shown, const TexturePtr& texture) {
  // At least 1, because the borders are divided by these sizes.
  const float w = static_cast<float>(std::max(texture->Width(), 1));
  const float h = static_cast<float>(std::max(texture->Height(), 1));
  const float left = std::max(_border[0], 0.0f), bottom = std::max(_border[1], 0.0f);
  const float right = std::max(_border[2], 0.0f), top = std::max(_border[3], 0.0f);
  const float scale = std::max(_borderScale, 0.0f);
  float xs[4], ys[4];
  // The cuts come from the full rect, not the shown part, so the corners stay put while the fill
  // changes.
  SliceAxis(rect.min.x, rect.max.x, left * scale, right * scale, xs);
  SliceAxis(rect.min.y, rect.max.y, bottom * scale, top * scale, ys);
  // Borders are in texture pixels here, without the scale: a left border of 16 on a texture 64
  // wide is 0.25 in texture coordinates, while a scale of 2 draws it 32 wide.
  const float us[4] = {_uvMin.x, _uvMin.x + left / w, _uvMax.x - right / w, _uvMax.x};
  const float vs[4] = {_uvMin.y, _uvMin.y + bottom / h, _uvMax.y - top / h, _uvMax.y};
  const Color color = GetDrawnColor();
  // Rows run from the bottom up, so row 2 holds the top corners.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      Rect piece{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
      Vector2 uvMin(us[col], vs[row]), uvMax(us[col + 1], vs[row + 1]);
      if (!ClipPiece(piece, uvMin, uvMax, shown)) continue;
      // Each corner piece rounds its own outer corner only (radii: top-left, top-right, bottom-right,
      // bottom-left), so a rounded sliced panel keeps its rounding.
      Vector4 radii(0.0f);
      if (row == 2 && col == 0) radii.x = _radii[0];
      if (row == 2 && col == 2) radii.y = _radii[1];
      if (row == 0 && col == 2) radii.z = _radii[2];
      if (row == 0 && col == 0) radii.w = _radii[3];
      context.AddQuad(piece, color, texture, uvMin, uvMax, radii);
    }
  }
}

void Image::Populate(UiDrawContext& context, const Rect& rect) {
  const Rect shown = FilledRect(rect);
  const TexturePtr texture = DrawnTexture();
  if (texture && (_border[0] > 0.0f || _border[1] > 0.0f || _border[2] > 0.0f || _border[3] > 0.0f)) {
    AddSliced(context, rect, shown, texture);
    return;
  }
  // The texture is cut with the rect, so a filled bar shows its art unstretched.
  Vector2 uvMin = _uvMin, uvMax = _uvMax;
  // The size tests protect the division. A rect 200 wide filled to 50 from the left, with
  // coordinates 0 to 1, ends at 0.25.
  if (shown != rect && rect.Width() > 0.0f && rect.Height() > 0.0f) {
    const Vector2 uvSize = _uvMax - _uvMin;
    uvMin = _uvMin + uvSize * (shown.min - rect.min) / rect.Size();
    uvMax = _uvMin + uvSize * (shown.max - rect.min) / rect.Size();
  }
  context.AddQuad(shown, GetDrawnColor(), texture, uvMin, uvMax, GetCornerRadii());
}

}  // namespace pelorin::engine

// Stands outside the namespace, hence the full name.
PELORIN_REGISTER_COMPONENT(pelorin::engine::Image);
