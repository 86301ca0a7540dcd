#include "publisher/PublisherLinks.h"

#include <algorithm>

#include "engine/core/Log.h"

bool PublisherLinks::IsWebAddress(const std::string& url) {
  const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  const bool printable = std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 32 && c < 127; });
  return scheme && printable && url.size() > 8;
}

bool PublisherLinks::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    Pelorin::LogError("Publisher link is not a web address and was not opened: '" + url + "'");
    return false;
  }
  // Nothing here starts a browser: the desktop build has no store pages to show, so the address is
  // reported for the player and the tests.
  Pelorin::LogInfo("Open URL " + url);
  return true;
}
