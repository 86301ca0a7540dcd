/*
 * Applies a wall's settings on validation, to the box collider if there is one and to the first
 * child.
 */
#include "player/WallsHelper.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Entity.h"
#include "engine/physics/BoxCollider.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::WallsHelper);

namespace pelorin::game {

void WallsHelper::OnValidate() {
  if (auto* box = GetEntity().GetComponent<engine::BoxCollider>()) box->SetSize(_to);
  engine::Transform& own = GetTransform();
  // The child count is checked before GetChild(0), so a flat wall without children is left alone.
  if (_checkForFlatWallss && own.GetLocalScale().x < 1.0f && own.ChildCount() > 0)
    own.GetChild(0).GetEntity().SetActive(false);
}

}  // namespace pelorin::game
