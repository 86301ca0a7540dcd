#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// What a puppet enemy is doing: walking its loop, lying fallen, walking back to where it fell, getting up.
enum class EnemyState : std::int32_t { None = 0, Move = 1, Fall = 2, Return = 3, GetUp = 4 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::EnemyState, "Enemy.EnemyState",
                   {{"None", 0}, {"Move", 1}, {"Fall", 2}, {"Return", 3}, {"GetUp", 4}});
