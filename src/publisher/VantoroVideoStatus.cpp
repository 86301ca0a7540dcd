#include "publisher/VantoroVideoStatus.h"

std::string ToString(VantoroVideoStatus status) {
  if (const std::string* name = Pelorin::EnumNames<VantoroVideoStatus>::Table()->NameOf(static_cast<std::int64_t>(status)))
    return *name;
  return std::to_string(static_cast<int>(status));
}
