#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Holds the rigidbodies of its active descendants kinematic at creation and lets a number of them go.
class ChildNumericRigidbodyHandler : public SmartScript {
 public:
  using RigidbodyAction = std::function<void(engine::Rigidbody&)>;

  /// Number of direct children.
  std::size_t ChildCount() const;
  /// Lets go of `count` (clamped to the rigidbodies held) bodies, from the start of the list or, with
  /// `_isFromTop`, from its end: each gets the action, if one is given, and turns non-kinematic. The
  /// bodies are collected first if none are held yet.
  void SetNonKinematicCount(std::int32_t count, const RigidbodyAction& action);
  void SetNonKinematicCount(std::int32_t count) { SetNonKinematicCount(count, {}); }
  /// The bodies held, in hierarchy order.
  const std::vector<engine::Ref<engine::Rigidbody>>& Rigidbodies() const { return _rigidbodies; }

  void OnCreate() override;

  static void Reflect(engine::TypeBuilder<ChildNumericRigidbodyHandler>& t) {
    PELORIN_FIELD(t, _isFromTop);
    t.Method("SetNonKinematicCount", static_cast<void (ChildNumericRigidbodyHandler::*)(std::int32_t)>(
                                         &ChildNumericRigidbodyHandler::SetNonKinematicCount));
  }

  /// Let go from the end of the list instead of its start.
  bool _isFromTop = false;

 private:
  void Collect();

  std::vector<engine::Ref<engine::Rigidbody>> _rigidbodies;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ChildNumericRigidbodyHandler, "ChildNumericRigidbodyHandler");
