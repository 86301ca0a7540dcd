#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The phase of a hook. MyHook and the single hook head Hook read the values a little differently:
///   Idle      MyHook: nothing is reeled            Hook: waiting for a tap
///   Move      MyHook: reeling the agent in         Hook: the head flies to the target point
///   DropProp  MyHook: a prop is held (or thrown)   Hook: the moved point is reeled to the target
///   DragProp  MyHook: a prop is reeled in          Hook: not used
/// None and FindTarget are not used by either.
enum class HookState : std::int32_t { None = 0, Idle = 1, FindTarget = 2, Move = 3, DropProp = 4, DragProp = 5 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::HookState, "Player.HookState",
                   {{"None", 0}, {"Idle", 1}, {"FindTarget", 2}, {"Move", 3}, {"DropProp", 4}, {"DragProp", 5}});
