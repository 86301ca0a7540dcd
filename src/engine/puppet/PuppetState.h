#pragma once

namespace pelorin::engine {

/// What a puppet is doing with its ragdoll.
enum class PuppetState {
  Puppet = 0,    ///< the ragdoll follows the animated pose
  Unpinned = 1,  ///< limp: the ragdoll falls and lies as physics has it
  GetUp = 2,     ///< blending from where it lies back to the animated pose
};

}  // namespace pelorin::engine
