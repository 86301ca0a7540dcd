#pragma once

// Tests live in pelorin::testing and name the engine's and the game's classes unqualified.
namespace pelorin::engine {}
namespace pelorin::game {}
namespace pelorin::game::utilities {}

namespace pelorin::testing {
using namespace pelorin::engine;
using namespace pelorin::game;
}  // namespace pelorin::testing
