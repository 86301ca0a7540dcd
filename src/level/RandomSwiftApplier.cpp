/*
 * Moves the entity once at start by a random offset; a zero in `_axes` removes that component of
 * it.
 */
#include "level/RandomSwiftApplier.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "framework/QMath.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::RandomSwiftApplier);

namespace pelorin::game {

void RandomSwiftApplier::OnStart() {
  GetTransform().Translate(QMath::Multiply(QMath::RandomPointInsideBox(_amplitude), _axes));
}

}  // namespace pelorin::game
