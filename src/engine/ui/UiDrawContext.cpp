#include "engine/ui/UiDrawContext.h"

#include <cmath>

namespace pelorin::engine {

Quad2D* UiDrawContext::AddQuad(const Rect& local, Color color, const TexturePtr& texture, Vector2 uvMin, Vector2 uvMax,
                               Vector4 radii, bool alphaMask) {
  color.a *= _alpha;
  if (color.a <= 0.0f || local.Width() <= 0.0f || local.Height() <= 0.0f) return nullptr;
  Quad2D& q = _list.quads.emplace_back();
  const bool turned = std::abs(_localToWorld[0][1]) > 1e-6f || std::abs(_localToWorld[1][0]) > 1e-6f;
  if (_onScreen && turned) {
    // A turned element (a spinning icon) keeps its own units; the renderer turns the corners.
    q.min = local.min;
    q.max = local.max;
    q.radii = radii;
    q.turned = true;
    q.world = _localToWorld;
  } else if (_onScreen) {
    // Screen quads of unturned elements are placed here, in pixels.
    const Vector2 a(_localToWorld * Vector4(local.min, 0.0f, 1.0f));
    const Vector2 b(_localToWorld * Vector4(local.max, 0.0f, 1.0f));
    q.min = glm::min(a, b);
    q.max = glm::max(a, b);
    q.radii = radii * _scale;
  } else {
    q.min = local.min;
    q.max = local.max;
    q.radii = radii;
    q.inWorld = true;
    q.world = _localToWorld;
  }
  q.color = color;
  q.texture = texture;
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.alphaMask = alphaMask;
  return &q;
}

}  // namespace pelorin::engine
