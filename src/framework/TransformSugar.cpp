#include "framework/TransformSugar.h"

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"

namespace Qorra::Utilities {

std::vector<Pelorin::Transform*> TransformSugar::GetChildTransforms(const Pelorin::Transform& target) {
  return target.Children();
}

Pelorin::Transform* TransformSugar::GetLastChild(const Pelorin::Transform& target) {
  return target.ChildCount() == 0 ? nullptr : &target.GetChild(target.ChildCount() - 1);
}

void TransformSugar::ClearChildren(Pelorin::Transform& target) {
  // Destroying a child takes it out of the list being walked, so walk a copy.
  std::vector<Pelorin::Ref<Pelorin::Entity>> children;
  for (Pelorin::Transform* child : target.Children()) children.emplace_back(&child->GetEntity());
  for (auto& child : children)
    if (child) target.GetEngine().DestroyNow(*child);
}

}  // namespace Qorra::Utilities
