#include "framework/TransformSugar.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

namespace pelorin::game {

std::vector<engine::Transform*> TransformSugar::GetChildTransforms(const engine::Transform& target) {
  return target.Children();
}

engine::Transform* TransformSugar::GetLastChild(const engine::Transform& target) {
  return target.ChildCount() == 0 ? nullptr : &target.GetChild(target.ChildCount() - 1);
}

void TransformSugar::ClearChildren(engine::Transform& target) {
  // Destroying a child takes it out of the list being walked, so walk a copy.
  std::vector<engine::Ref<engine::Entity>> children;
  for (engine::Transform* child : target.Children()) children.emplace_back(&child->GetEntity());
  for (auto& child : children)
    if (child) target.GetEngine().DestroyNow(*child);
}

}  // namespace pelorin::game
