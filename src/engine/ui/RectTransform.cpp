/*
 * Turns anchors, pivot, size delta and anchored position into a rect and a local position on the
 * Transform. Layout stores the parent rect that the other calculations read, so their results are
 * only as fresh as the last layout. Apply keeps the x and y it wants in _written, and a later
 * difference from them counts as a move made on the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"

namespace pelorin::engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  PELORIN_FIELD(t, _anchorMin);
  PELORIN_FIELD(t, _anchorMax);
  PELORIN_FIELD(t, _pivot);
  PELORIN_FIELD(t, _anchoredPosition);
  PELORIN_FIELD(t, _sizeDelta);
}

Vector2 RectTransform::GetAnchoredPosition() const {
  if (!_hasWritten) return _anchoredPosition;
  return _anchoredPosition + (Vector2(GetTransform().GetLocalPosition()) - _written);
}

void RectTransform::SetSize(Vector2 size) {
  // With a parent 400 wide and anchors at 0 and 0.5, the box is 200, so a size of 250 stores a
  // delta of 50.
  _sizeDelta = size - _parentRect.Size() * (_anchorMax - _anchorMin);
  Apply();
}

Rect RectTransform::GetRect() const {
  const Vector2 size = ComputeSize();
  return {-size * _pivot, size * (Vector2(1.0f) - _pivot)};
}

Vector2 RectTransform::ComputeSize() const {
  if (_isRoot) return _rootSize;
  return _parentRect.Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

Vector2 RectTransform::ComputeLocalPosition() const {
  // The reference point is the pivot's place inside the anchor box; with meeting anchors it is the anchor.
  const Vector2 boxMin = _parentRect.min + _parentRect.Size() * _anchorMin;
  const Vector2 boxMax = _parentRect.min + _parentRect.Size() * _anchorMax;
  return boxMin + (boxMax - boxMin) * _pivot + _anchoredPosition;
}

void RectTransform::SyncFromTransform() {
  if (!_hasWritten) return;
  const Vector2 current(GetTransform().GetLocalPosition());
  _anchoredPosition += current - _written;
  _written = current;
}

void RectTransform::Apply() {
  if (_isRoot) return;
  // Must run before ComputeLocalPosition reads the anchored position, or a tween's move would be
  // overwritten.
  SyncFromTransform();
  Transform& t = GetTransform();
  const Vector3 local = t.GetLocalPosition();
  const Vector2 wanted = ComputeLocalPosition();
  // Writing an unchanged position would still mark the whole subtree's world poses dirty.
  if (local.x != wanted.x || local.y != wanted.y) t.SetLocalPosition(Vector3(wanted, local.z));
  _written = wanted;
  _hasWritten = true;
}

void RectTransform::Layout(const Rect& parentRect, bool onScreenCanvas) {
  _isRoot = false;
  _parentRect = parentRect;
  _onScreenCanvas = onScreenCanvas;
  if (!onScreenCanvas) _screenRect = Rect{};
  Apply();
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
  // A root's position isn't written by Apply, so _hasWritten may stay false there and the root is
  // let through separately.
  if (!_onScreenCanvas || (!_hasWritten && !_isRoot)) return false;
  const Transform& t = GetTransform();
  const Vector4 p = t.WorldToLocal() * Vector4(screen, t.GetPosition().z, 1.0f);
  local = Vector2(p);
  return true;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::RectTransform);
