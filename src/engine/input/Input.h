#pragma once
#include <array>
#include <bitset>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace pelorin::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  /// Pixels from the bottom-left corner of the screen.
  Vector2 position{0.0f};
  /// Pixels moved since the last frame.
  Vector2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
};

/// One change that a source queued: a key, the pointer's move or button, another finger.
struct InputEvent {
  enum Kind { KeyChange, Move, Button, TouchChange, TouchMove } kind = KeyChange;
  Key key = Key::None;
  /// The mouse button, or the finger id of a touch.
  int button = 0;
  bool pressed = false;
  /// Pixels from the bottom-left corner of the screen.
  Vector2 position{0.0f};
  bool operator==(const InputEvent&) const = default;
};

/// One frame's view of the keys, the pointer and the touches.
///
/// Sources (the SDL window, a scripted test) queue what happened between frames; BeginFrame applies it,
/// so "down" and "up" hold for exactly one frame. The primary pointer is mouse button 0 or the first
/// finger; a finger also shows as mouse button 0, as on a phone, and pointer presses show as touch 0.
/// Other fingers are touches only, after touch 0, in the order they landed.
class Input {
 public:
  static constexpr int kMouseButtons = 3;

  // Keys.
  bool GetKey(Key key) const { return _held[Index(key)]; }
  bool GetKeyDown(Key key) const { return _down[Index(key)]; }
  bool GetKeyUp(Key key) const { return _up[Index(key)]; }
  bool AnyKey() const { return _held.any() || _buttonHeld[0] || _buttonHeld[1] || _buttonHeld[2]; }
  bool AnyKeyDown() const { return _down.any() || _buttonDown[0] || _buttonDown[1] || _buttonDown[2]; }

  // Pointer (mouse buttons 0..2; 0 is the primary pointer).
  bool GetMouseButton(int button) const { return ValidButton(button) && _buttonHeld[button]; }
  bool GetMouseButtonDown(int button) const { return ValidButton(button) && _buttonDown[button]; }
  bool GetMouseButtonUp(int button) const { return ValidButton(button) && _buttonUp[button]; }
  /// Pixels from the bottom-left corner of the screen.
  Vector2 PointerPosition() const { return _pointer; }

  // Touches.
  const std::vector<Touch>& Touches() const { return _touches; }
  int TouchCount() const { return static_cast<int>(_touches.size()); }

  /// Size of the screen in pixels, for code that works in screen fractions.
  Vector2 ScreenSize() const { return _screenSize; }
  void SetScreenSize(Vector2 size) { _screenSize = size; }

  // What sources queue between frames.
  void QueueKey(Key key, bool pressed);
  void QueuePointerMove(Vector2 position);
  void QueuePointerButton(int button, bool pressed, Vector2 position);
  void QueuePointerButton(int button, bool pressed) { QueuePointerButton(button, pressed, _pendingPointer); }
  /// A finger other than the primary pointer landing or lifting; `fingerId` 1 and above (0 is the
  /// pointer's). A lifted finger shows as Ended for one frame.
  void QueueTouch(int fingerId, bool pressed, Vector2 position);
  void QueueTouchMove(int fingerId, Vector2 position);
  /// Any of the above as one event (a recording played back); events the Queue calls refuse are dropped.
  void Queue(const InputEvent& event);

  /// Applies the queued events: called first in every frame.
  void BeginFrame();
  /// The events the last BeginFrame applied, in the order they were queued: what every source fed this
  /// frame, as recordings keep it.
  const std::vector<InputEvent>& FrameEvents() const { return _applied; }

 private:
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static bool ValidButton(int b) { return b >= 0 && b < kMouseButtons; }

  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
  std::bitset<kKeyCount> _held, _down, _up;
  std::array<bool, kMouseButtons> _buttonHeld{}, _buttonDown{}, _buttonUp{};
  Vector2 _pointer{0.0f};
  Vector2 _pendingPointer{0.0f};
  Vector2 _lastTouchPosition{0.0f};
  Vector2 _screenSize{1080.0f, 1920.0f};
  void ApplyTouch(const InputEvent& p);

  /// What the frame shows: the primary touch, then the other fingers.
  std::vector<Touch> _touches;
  /// Touch 0 while the primary pointer is down or just up (at most one).
  std::vector<Touch> _primaryTouch;
  std::vector<Touch> _otherTouches;
  /// Other fingers that lifted in the frame they landed: they end in the next.
  std::vector<int> _liftedNextFrame;
  std::vector<InputEvent> _pending;
  std::vector<InputEvent> _applied;
};

}  // namespace pelorin::engine
