#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DebugSection.h"

namespace pelorin::engine {

class Engine;

/// The developer's overlay (Dear ImGui) over the game in the window: frame time by stage, the entity
/// tree with each entity's components and their fields, the game's own panels, and the latest log lines.
/// Hidden until shown (F1).
class DebugOverlay {
 public:
  static constexpr std::size_t kLogLines = 200;

  /// `window` is an SDL_Window* and `glContext` its SDL_GLContext, current while the overlay lives.
  DebugOverlay(Engine& engine, void* window, void* glContext);
  ~DebugOverlay();
  DebugOverlay(const DebugOverlay&) = delete;
  DebugOverlay& operator=(const DebugOverlay&) = delete;

  bool IsVisible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

  /// Feeds an SDL_Event; true when the overlay is showing and wants the pointer for itself.
  bool ProcessEvent(const void* sdlEvent);
  /// Draws over the frame just rendered, before the buffers swap.
  void Draw();
  /// Adds a panel of the game's own lines.
  void AddSection(DebugSection section) { _sections.push_back(std::move(section)); }

 private:
  void DrawProfile();
  void DrawEntities();
  void DrawLog();
  void DrawSections();

  Engine& _engine;
  std::uint64_t _sink = 0;
  std::deque<LogLine> _lines;
  std::vector<DebugSection> _sections;
  bool _visible = false;
  /// Whether this overlay's ask for stage times stands (others may ask too).
  bool _askedProfiling = false;
  double _smoothedFrameMs = 0.0;
};

}  // namespace pelorin::engine
