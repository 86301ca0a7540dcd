/*
 * Turns a video status into text through the enum's name table.
 */
#include "publisher/VantoroVideoStatus.h"

namespace pelorin::game {

std::string ToString(VantoroVideoStatus status) {
  if (const std::string* name =
          engine::EnumNames<VantoroVideoStatus>::Table()->NameOf(static_cast<std::int64_t>(status)))
    return *name;
  // A value outside the table comes out as its number, so 9 gives "9".
  return std::to_string(static_cast<int>(status));
}

}  // namespace pelorin::game
