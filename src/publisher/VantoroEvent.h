#pragma once

namespace pelorin::game {

/// Names the publisher's events use.
class VantoroEvent {
 public:
  static constexpr const char* Ad = "Ad";
  static constexpr const char* click = "click";
  static constexpr const char* revive = "revive";
};

}  // namespace pelorin::game
