#pragma once

namespace pelorin::game {

/// A test hook for the stand-in facade.
class B {
 public:
  /// Sends the revive-ad click through VantoroInterface, which does nothing with it.
  void TestEvent();
};

}  // namespace pelorin::game
