#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// What a hook target declares itself to be; the hand's controller decides what a shot does by it.
enum class HookTargetType : std::int32_t {
  None = 0,
  Object3D = 1,           ///< anchor: the cable holds where the line from the hand to the pivot meets a collider
  Object2D = 2,           ///< anchor: the cable holds at the tapped point, unless hook targets stand in between
  Enemy = 3,              ///< nothing; enemies are hooked through their limbs, which are props
  Prop = 4,               ///< pulled to the hand, thrown with the next press
  Border = 5,             ///< nothing
  BrokenProp = 6,         ///< shatters in one shot
  LessStickySurface = 7,  ///< nothing
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::HookTargetType, "Player.HookTargetType",
                   {{"None", 0},
                    {"Object3D", 1},
                    {"Object2D", 2},
                    {"Enemy", 3},
                    {"Prop", 4},
                    {"Border", 5},
                    {"BrokenProp", 6},
                    {"LessStickySurface", 7}});
