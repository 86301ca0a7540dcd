/*
 * Gives the settings editor's sections fixed numbers and lists the name of each for the engine's
 * enum names.
 */
#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The section of the publisher's settings editor a setting is shown in.
enum class VTEditorComponentType : std::int32_t {
  // The numbers are written out so that inserting an entry doesn't shift the ones after it.
  Core = 0,
  VantoroSetting = 1,
  Pop_Up = 2,
  AdParams = 3,
  AdNet = 4,
  Ga_Adjust = 5,
  AdjustEvent = 6,
  Push = 7,
  Att = 8,
  Umeng = 9,
  GamePlatform = 10,
  Build = 11,
  BuildPush = 12,
  Properties = 13,
};

}  // namespace pelorin::game

// Repeats the enum by hand: a new section needs the same name and number in both lists, as Push is
// 7 in each.
PELORIN_ENUM_NAMES(pelorin::game::VTEditorComponentType, "VTEditorComponentType",
                   {{"Core", 0},
                    {"VantoroSetting", 1},
                    {"Pop_Up", 2},
                    {"AdParams", 3},
                    {"AdNet", 4},
                    {"Ga_Adjust", 5},
                    {"AdjustEvent", 6},
                    {"Push", 7},
                    {"Att", 8},
                    {"Umeng", 9},
                    {"GamePlatform", 10},
                    {"Build", 11},
                    {"BuildPush", 12},
                    {"Properties", 13}});
