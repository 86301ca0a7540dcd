/*
 * Moves the entity over a surface under the pointer while a drag is on. OnClickDown opens the
 * drag, and OnFrameTick carries it and closes it through EndDrag, with `_isDragging` as their
 * shared state. OnStart fetches the rigidbody, so a drag begun before it leaves the constraints
 * alone.
 */
#include "player/DragByMouseOnSurface.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "framework/CommonGameplayFacade.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::DragByMouseOnSurface);

namespace pelorin::game {

void DragByMouseOnSurface::Reflect(engine::TypeBuilder<DragByMouseOnSurface>& t) {
  PELORIN_FIELD(t, _surface);
  PELORIN_FIELD(t, _offset);
  PELORIN_FIELD(t, _originalRotation);
  PELORIN_FIELD(t, canDrag);
}

void DragByMouseOnSurface::OnStart() { _rb = engine::Ref<engine::Rigidbody>(Get<engine::Rigidbody>()); }

void DragByMouseOnSurface::OnClickDown() {
  if (!canDrag || _isDragging) return;
  _isDragging = true;
  if (_rb) _rb->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  GetTransform().SetEulerAngles(_originalRotation);
}

void DragByMouseOnSurface::EndDrag() {
  if (!_isDragging) return;
  _isDragging = false;
  if (_rb) _rb->SetConstraints(engine::RigidbodyConstraints::None);
}

void DragByMouseOnSurface::OnFrameTick() {
  const engine::Input& input = GetEngine().GetInput();
  // Testing for a button that is not held also ends a drag whose release was not seen in this
  // frame.
  if (input.GetMouseButtonUp(0) || !input.GetMouseButton(0)) EndDrag();
  // Clearing canDrag during a drag pauses the motion without ending it; setting it again while the
  // button is held resumes it.
  if (!input.GetMouseButton(0) || !_isDragging || !canDrag) return;
  engine::Camera* camera = CommonGameplayFacade::_mainCamera();
  if (!camera) return;
  engine::RaycastHit hit;
  // When the ray meets no surface within reach, the entity stays at its last position.
  if (engine::Physics::Raycast(camera->ScreenPointToRay(input.PointerPosition()), hit, kRayLength, _surface))
    GetTransform().SetPosition(hit.point + _offset);
}

}  // namespace pelorin::game
