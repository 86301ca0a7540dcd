#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/replay/StateHasher.h"

namespace pelorin::engine {

class Engine;

/// The state of a running game as a few hashes, one per part, so a replay that drifts from its recording
/// is caught in the frame it drifts and the message can say what drifted. The engine's parts:
///   "time"      the frame count, both clocks, the time scale and the active scene
///   "input"     keys and buttons held, the pointer, the touches
///   "random"    the generator's seed and how many numbers it has drawn
///   "bodies"    every rigidbody's pose, velocities and sleep
///   "entities"  every entity's name, own active flag and local pose, in every loaded scene
///   "stores"    every value of the save file and the preferences (progress, money)
/// The game adds its own (its state machine) with AddPart.
class StateHash {
 public:
  using Part = std::function<void(Engine&, StateHasher&)>;

  /// The engine's parts listed above.
  StateHash();

  /// Adds a part after the others; `name` is what a divergence report calls it.
  void AddPart(std::string name, Part part);

  const std::vector<std::string>& Names() const { return _names; }
  /// One hash per part, in the order of Names().
  std::vector<std::uint64_t> Compute(Engine& engine) const;
  /// Adds the part at `index` of Names() to `hasher` (to time or test one part alone).
  void ComputePart(std::size_t index, Engine& engine, StateHasher& hasher) const { _parts.at(index)(engine, hasher); }

 private:
  std::vector<std::string> _names;
  std::vector<Part> _parts;
};

}  // namespace pelorin::engine
