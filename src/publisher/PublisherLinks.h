#pragma once
#include <string>

namespace pelorin::game {

/// Opens the publisher's web pages.
class PublisherLinks {
 public:
  /// Asks the engine's link opener to open the address and logs "Open URL <url>" once it did. False when
  /// nothing was opened: no engine runs, the run has no browser (headless), the address is not an http
  /// or https one (it comes from a settings file), or the desktop refused it; the opener logs why.
  static bool Open(const std::string& url);
};

}  // namespace pelorin::game
