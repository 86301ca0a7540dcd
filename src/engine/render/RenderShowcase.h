#pragma once

namespace pelorin::engine {

class Engine;

/// A small side-on scene that shows every kind of thing the renderer draws: ground and platforms,
/// anchors, an agent hanging on a sagging cable, enemies, a hazard, the finish, a looping spark
/// effect, and an interface bar with rounded corners. The renderer's regression scene and the
/// window's demo until the game's own scenes arrive. Built into the engine's active scene.
void BuildRenderShowcase(Engine& engine);

}  // namespace pelorin::engine
