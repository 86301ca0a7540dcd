#pragma once
#include <functional>

#include "engine/core/Math.h"

namespace pelorin::game {

/// The game's view of the pointer and the direction keys, read from the running engine's input of this
/// frame. "Pressed" went down this frame, "pressing" is held, "released" went up this frame. With no
/// engine running every query is false (or zero).
class QInput {
 public:
  /// Pointer position, pixels from the bottom-left corner of the screen.
  static engine::Vector2 MousePosition();
  /// The primary pointer: mouse button 0, or a finger.
  static bool IsMousePressed();
  static bool IsMousePressing();
  static bool IsMouseReleased();
  /// Left Arrow or A.
  static bool IsLeftPressed();
  static bool IsLeftPressing();
  static bool IsLeftReleased();
  /// Right Arrow or D.
  static bool IsRightPressed();
  static bool IsRightPressing();
  static bool IsRightReleased();
  /// Up Arrow or W.
  static bool IsUpPressed();
  static bool IsUpPressing();
  static bool IsUpReleased();
  /// Down Arrow or S.
  static bool IsDownPressed();
  static bool IsDownPressing();
  static bool IsDownReleased();
  /// Whether the interface's ray cast at the pointer hit an element when interface events last ran.
  static bool IsMouseOverEntity();

  /// Clockwise angle from screen-up to the swipe, degrees in (0, 360]: straight up gives 360.
  static float GetAngleFromSwipe(engine::Vector2 swipe);
  /// The swipe's angle sorted into four bands around `offset` (inclusive bounds, tested in order):
  /// [o-45, o+45] (0,-1); [o+45, o+135] (-1,0); [o+135, o+225] (0,1); [o+225, o+314] (1,0); else (0,0).
  static engine::Vector2 GetDirectionVectorFromSwipe(engine::Vector2 swipe, float offset = 0.0f);
  /// A direction from the held keys: x +1 Right (it wins over Left), -1 Left; Up +1 and Down -1 (Down
  /// wins) on z when `is3d`, on y otherwise. `swipe` is not used.
  static engine::Vector3 GetDirectionVectorFromArrowKeys(engine::Vector3 swipe, bool is3d = true);
  /// The same vector; also calls each given action whose key is held, in the order left, right, up,
  /// down (empty actions are skipped). `swipe` is not used.
  static engine::Vector3 GetDirectionVectorFromArrowKeys(engine::Vector2 swipe, const std::function<void()>& left,
                                                         const std::function<void()>& right,
                                                         const std::function<void()>& up,
                                                         const std::function<void()>& down, bool is3d = true);
};

}  // namespace pelorin::game
