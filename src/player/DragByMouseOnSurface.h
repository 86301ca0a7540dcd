#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Lets the pointer drag this entity over a surface. OnClickDown (bound in the level to whatever starts
/// a drag) starts it: the body's rotation is frozen and the entity turned to `_originalRotation`. While
/// the primary button stays held the entity sits where the pointer's ray meets a `_surface` layer, plus
/// `_offset`; the drag ends in the frame the button is released, and the body's constraints are cleared.
class DragByMouseOnSurface : public SmartScript {
 public:
  /// Reach of the pointer's ray, world units.
  static constexpr float kRayLength = 999.0f;

  /// Starts a drag, if dragging is allowed and none is running.
  void OnClickDown();
  bool IsDragging() const { return _isDragging; }

  void OnStart() override;
  void OnFrameTick() override;

  static void Reflect(engine::TypeBuilder<DragByMouseOnSurface>& t);

  /// Layers of the surfaces to drag over.
  engine::LayerMask _surface = 0;
  /// Added to the surface point, world units.
  engine::Vector3 _offset{0.0f};
  /// World Euler angles, degrees, taken when a drag starts.
  engine::Vector3 _originalRotation{0.0f};
  /// Whether a drag may start and go on.
  bool canDrag = true;

 private:
  void EndDrag();

  bool _isDragging = false;
  engine::Ref<engine::Rigidbody> _rb;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DragByMouseOnSurface, "Qorra.DragByMouseOnSurface");
