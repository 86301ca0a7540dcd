#pragma once
#include <functional>

#include "engine/core/Entity.h"
#include "engine/core/Ref.h"

namespace pelorin::game {

/// One subscription to a state class.
struct Subscriber {
  /// The entity on whose behalf the subscription was made, or none. Stored only.
  engine::Ref<engine::Entity> owner;
  /// The callback.
  std::function<void()> action;
  /// The object the callback runs on, when it is one: once that object is destroyed the action counts
  /// as missing and the entry is dropped, so a destroyed component is never called.
  engine::Ref<engine::Object> target;

  bool HasAction() const { return action && (!target.IsSet() || target); }
};

}  // namespace pelorin::game
