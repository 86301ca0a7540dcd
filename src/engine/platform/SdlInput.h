#pragma once
#include <functional>
#include <map>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace pelorin::engine {

class Input;

/// The desktop's input: drains SDL's event queue in FrameStage::PollInput and queues keys, the mouse
/// and the first finger (as the primary pointer; the others as touches) on the engine's input, in screen pixels from
/// the bottom-left corner. Keeps Input::SetScreenSize at the window's drawable size (high-DPI pixels).
class SdlInput : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::InputSource; }
  /// Sees every SDL event first (the debug overlay); returns true when it took the pointer's events.
  using EventHook = std::function<bool(const void* sdlEvent)>;

  /// `window` is an SDL_Window*; with none, the sizes come from SetWindowMetrics.
  explicit SdlInput(void* window = nullptr);

  /// Window size in points and drawable size in pixels, for runs without a window.
  void SetWindowMetrics(Vector2 windowSize, Vector2 drawableSize);
  void SetEventHook(EventHook hook) { _hook = std::move(hook); }
  /// Forgets the window (it is closing); sizes stay as they were last read.
  void DetachWindow() { _window = nullptr; }

  /// Escape was pressed or the window was closed.
  bool QuitRequested() const { return _quit; }
  /// F1 toggles it: whether the debug overlay should show.
  bool OverlayToggled() const { return _overlay; }

  void OnStage(FrameStage stage, Engine& engine) override;

  /// Drawable pixels counted from the top-left, as the window's points (what the desktop's pointer uses).
  Vector2 ToWindowPoints(Vector2 pixelsFromTop) const {
    return pixelsFromTop * glm::max(_windowSize, Vector2(1.0f)) / glm::max(_drawableSize, Vector2(1.0f));
  }

  /// The engine key for an SDL scancode, Key::None for keys the engine does not know.
  static Key KeyFromScancode(int scancode);

 private:
  Vector2 ToScreen(float x, float y) const;
  void QueueOtherFinger(Input& input, bool down, bool up, long long finger, Vector2 at);
  void RefreshMetrics();

  void* _window;
  Vector2 _windowSize{540.0f, 960.0f};
  Vector2 _drawableSize{540.0f, 960.0f};
  EventHook _hook;
  long long _primaryFinger = -1;
  /// SDL's ids of the other fingers down, and the touch ids they go by (1 and above).
  std::map<long long, int> _otherFingers;
  bool _quit = false;
  bool _overlay = false;
};

}  // namespace pelorin::engine
