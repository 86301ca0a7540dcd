#pragma once
#include "engine/core/Entity.h"

namespace pelorin::game {

/// Anything a picker can take: it is picked once, by an owner entity.
class ICollectable {
 public:
  virtual ~ICollectable() = default;
  virtual bool IsPicked() const = 0;
  /// Takes the collectable for `owner` (may be none). Fails when it has been picked already.
  virtual void Pick(engine::Entity* owner) = 0;

 protected:
  ICollectable() = default;
  ICollectable(const ICollectable&) = default;
  ICollectable& operator=(const ICollectable&) = default;
};

}  // namespace pelorin::game
