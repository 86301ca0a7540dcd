/*
 * Freezes the bodies below it by making them kinematic at creation, then frees a requested number
 * on demand. Both steps share one collected list, whose order decides which bodies go first.
 */
#include "level/ChildNumericRigidbodyHandler.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ChildNumericRigidbodyHandler);

namespace pelorin::game {

std::size_t ChildNumericRigidbodyHandler::ChildCount() const { return GetTransform().ChildCount(); }

void ChildNumericRigidbodyHandler::OnCreate() {
  Collect();
  for (const auto& body : _rigidbodies) body->SetKinematic(true);
}

void ChildNumericRigidbodyHandler::Collect() {
  _rigidbodies.clear();
  for (engine::Rigidbody* body : ChildrenGets<engine::Rigidbody>()) _rigidbodies.emplace_back(body);
}

void ChildNumericRigidbodyHandler::SetNonKinematicCount(std::int32_t count, const RigidbodyAction& action) {
  if (_rigidbodies.empty()) Collect();
  const auto total = static_cast<std::int32_t>(_rigidbodies.size());
  // A negative count frees nothing, and one above the list size frees the whole list.
  const std::int32_t released = std::clamp(count, 0, total);
  // Each call starts again from the same end, so `count` is a total and not an increment: after 2,
  // a call with 3 frees one more body but runs the action on the first two again. With five bodies
  // and `_isFromTop`, a count of 2 takes indices 4 and 3.
  for (std::int32_t i = 0; i < released; ++i) {
    // Copied: the action may destroy bodies, and a later Collect would move the list.
    const engine::Ref<engine::Rigidbody> body = _rigidbodies[static_cast<std::size_t>(_isFromTop ? total - 1 - i : i)];
    if (!body) continue;
    if (action) action(*body);
    // Tested again because the action may have destroyed the body or already released it.
    if (body && body->IsKinematic()) body->SetKinematic(false);
  }
}

}  // namespace pelorin::game
