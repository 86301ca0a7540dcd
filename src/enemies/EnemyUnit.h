#pragma once
#include "player/Unit.h"

namespace pelorin::game {

/// Marks an AI enemy unit, the kind the scene's UnitHasher lists. (Files call it "Qorra.Enemy"; in code
/// Enemy is the walking puppet enemy.)
class EnemyUnit : public Unit {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::EnemyUnit, "Qorra.Enemy");
