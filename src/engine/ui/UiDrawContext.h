#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/Rect.h"

namespace pelorin::engine {

/// What a graphic needs to add its quads: where its local space lands and how much alpha its groups
/// leave it. Graphics give quads in their own local space; the context places them.
class UiDrawContext {
 public:
  UiDrawContext(DrawList2D& list, const Matrix4& localToWorld, bool onScreen, float alpha)
      : _list(list), _localToWorld(localToWorld), _onScreen(onScreen), _alpha(alpha) {
    _scale = 0.5f * (glm::length(Vector3(localToWorld[0])) + glm::length(Vector3(localToWorld[1])));
  }

  /// Adds a quad given in local units. Radii are top-left, top-right, bottom-right, bottom-left.
  /// Quads that would be invisible (no alpha or no area) are left out.
  Quad2D* AddQuad(const Rect& local, Color color, const TexturePtr& texture = nullptr, Vector2 uvMin = {0, 0},
                  Vector2 uvMax = {1, 1}, Vector4 radii = Vector4(0.0f), bool alphaMask = false);

  /// Pixels per local unit along x (about the screen-space scale of the element).
  float PixelsPerUnit() const { return _scale; }
  bool OnScreen() const { return _onScreen; }
  float Alpha() const { return _alpha; }

 private:
  DrawList2D& _list;
  Matrix4 _localToWorld;
  bool _onScreen;
  float _alpha;
  float _scale;
};

}  // namespace pelorin::engine
