#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DebugSection.h"

namespace pelorin::engine {

class Engine;

/// How the desktop window opens.
struct WindowOptions {
  std::string title = "Pelorin";
  /// Window size in points; portrait like a phone held upright by default.
  int width = 540;
  int height = 960;
  bool vsync = true;
  /// Stops after this many frames; 0 runs until the player quits.
  std::int64_t frames = 0;
  /// Where the last frame goes as PNG when the loop ends; empty writes none.
  std::string screenshot;
  /// The game's own panels in the debug overlay.
  std::vector<DebugSection> debugSections;
};

/// Whether a window can be opened here (an X11 or Wayland display is named in the environment).
bool HasDisplay();

/// Opens a resizable, high-DPI window with an OpenGL 3.3 context and runs the engine's frames in it
/// at real time: SDL input, the renderer, the camera brain and the debug overlay (F1). Escape or
/// closing the window quits: Engine::Quit() runs (which saves) before the window closes. Returns the
/// exit status: 0, or 2 when no window could be opened.
int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace pelorin::engine
