#pragma once
#include <string>
#include <utility>

namespace pelorin::game {

/// A named online parameter of the SDK with the value it has until the SDK has fetched one.
struct VantoroOnlineParam {
  VantoroOnlineParam(std::string key, std::string defaultValue)
      : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}
  std::string Key;
  std::string DefaultValue;
};

}  // namespace pelorin::game
