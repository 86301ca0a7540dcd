#pragma once
#include <string>
#include <utility>

namespace pelorin::game {

/// One of the publisher's games: its code at the publisher and the URL scheme that opens it.
struct URLSchemes {
  URLSchemes(std::string urlName, std::string urlScheme)
      : UrlName(std::move(urlName)), URLScheme(std::move(urlScheme)) {}
  std::string UrlName;
  std::string URLScheme;
};

}  // namespace pelorin::game
