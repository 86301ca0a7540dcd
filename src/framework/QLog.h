#pragma once
#include <string>

namespace pelorin::game {

/// Coloured information lines in the engine's log, wrapped in "<color=...>" markup.
class QLog {
 public:
  static constexpr const char* BlueColor = "1982c4";
  static constexpr const char* GrayColor = "666666";
  static constexpr const char* YellowColor = "ffca3a";
  static constexpr const char* OrangeColor = "ffb300";
  static constexpr const char* GreenColor = "8ac926";
  static constexpr const char* Red = "E22121";

  /// Writes "<color=#rrggbb>message</color>"; "#" is put in front of a colour that has none.
  static void PrintColored(const std::string& message, std::string color);
  static void PrintRed(const std::string& message) { PrintColored(message, Red); }
  static void PrintGray(const std::string& message) { PrintColored(message, GrayColor); }
  static void PrintOrange(const std::string& message) { PrintColored(message, OrangeColor); }
  static void PrintBlue(const std::string& message) { PrintColored(message, BlueColor); }
};

}  // namespace pelorin::game
