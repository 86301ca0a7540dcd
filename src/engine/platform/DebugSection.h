#pragma once
#include <functional>
#include <string>
#include <vector>

namespace pelorin::engine {

/// A panel of text lines the game adds to the debug overlay (the game-state history, say); the lines are
/// asked for each frame the panel is open.
struct DebugSection {
  std::string title;
  std::function<std::vector<std::string>()> lines;
};

}  // namespace pelorin::engine
