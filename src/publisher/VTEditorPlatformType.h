#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The platform a publisher setting is for.
enum class VTEditorPlatformType : std::int32_t { Android = 0, iOS = 1, Editor = 2 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::VTEditorPlatformType, "VTEditorPlatformType",
                   {{"Android", 0}, {"iOS", 1}, {"Editor", 2}});
