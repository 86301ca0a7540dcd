#pragma once
#include <string>

namespace pelorin::engine {

/// The SDL platform's way to open a web address: SDL_OpenURL, the desktop's opener (xdg-open on Linux).
/// It would open local files and other schemes too, so it only ever sees what LinkOpener let through.
/// The SDL loop installs it as the engine's LinkOpener backend.
class SdlLinkBackend {
 public:
  static bool Open(const std::string& url, std::string& whyNot);
};

}  // namespace pelorin::engine
