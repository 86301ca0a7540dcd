#pragma once
#include <functional>
#include <memory>

namespace pelorin::engine {

class Engine;

/// How the page's game runs.
struct WebOptions {
  /// Runs after every frame (the page's test hook reads the game through it).
  std::function<void(Engine&)> afterFrame;
};

/// Runs the engine's frames in the page's canvas ("#canvas") on the browser's frame callback: a WebGL 2
/// context through SDL, SDL's touch and mouse input, the renderer and the camera brain. The canvas
/// follows the size its page style gives it, in device pixels. After each frame whose writes changed the
/// save database, the page is asked to copy the database to the browser's storage (WebStorage).
///
/// The loop keeps the engine for as long as the page lives, and this returns at once (0): main() may
/// return after it, the browser goes on calling the loop. Returns 2, the engine gone, when no WebGL 2
/// context could be made.
int RunInBrowser(std::unique_ptr<Engine> engine, WebOptions options);

}  // namespace pelorin::engine
