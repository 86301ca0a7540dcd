#pragma once
#include <array>
#include <string_view>

#include "publisher/URLSchemes.h"

namespace pelorin::game {

/// The URL-scheme tables the SDK core declares to the system: the schemes of widely used apps it may ask
/// about (to see whether they are installed), this game's own code at the publisher and the publisher's
/// games with the schemes that open them. The game's code reads none of them.
class StaticStringsURLScheme {
 public:
  static const std::array<std::string_view, 85>& URLSchemeWhiteListBase();
  /// This game's code at the publisher.
  static std::string_view MyURLSchemes();
  static const std::array<URLSchemes, 1>& URLSchemesVantoro();
};

}  // namespace pelorin::game
