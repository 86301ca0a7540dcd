#pragma once
#include <cstdint>

#include "engine/assets/EnumNames.h"

namespace pelorin::game {

/// The release area a publisher setting is for: the editor, China, or overseas.
enum class VTReleaseAreaType : std::int32_t { Editor = 0, CN = 1, OS = 2 };

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::VTReleaseAreaType, "VTReleaseAreaType", {{"Editor", 0}, {"CN", 1}, {"OS", 2}});
