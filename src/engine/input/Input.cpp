/*
 * Turns the events queued between frames into one frame's view of keys, pointer and touches. The
 * Queue calls drop what cannot be applied and append the rest to _pending. BeginFrame clears the
 * one-frame flags, ages the touches, replays _pending in order and rebuilds _touches, so nothing
 * queued shows before it runs.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace pelorin::engine {

void Input::QueueKey(Key key, bool pressed) {
  // Count is one past the last valid index of the key bitsets, which BeginFrame writes without a
  // check.
  if (key == Key::None || key == Key::Count) return;
  _pending.push_back({InputEvent::KeyChange, key, 0, pressed, {}});
}

void Input::QueuePointerMove(Vector2 position) {
  // Runs ahead of _pointer, so a button queued without a position lands where the latest queued
  // move or press was, not where the last frame ended.
  _pendingPointer = position;
  _pending.push_back({InputEvent::Move, Key::None, 0, false, position});
}

void Input::QueuePointerButton(int button, bool pressed, Vector2 position) {
  if (!ValidButton(button)) return;
  _pendingPointer = position;
  _pending.push_back({InputEvent::Button, Key::None, button, pressed, position});
}

void Input::QueueTouch(int fingerId, bool pressed, Vector2 position) {
  if (fingerId <= 0) return;
  _pending.push_back({InputEvent::TouchChange, Key::None, fingerId, pressed, position});
}

void Input::QueueTouchMove(int fingerId, Vector2 position) {
  if (fingerId <= 0) return;
  _pending.push_back({InputEvent::TouchMove, Key::None, fingerId, false, position});
}

void Input::Queue(const InputEvent& event) {
  // Going through the individual calls gives played back events the same checks as live ones.
  switch (event.kind) {
    case InputEvent::KeyChange:
      QueueKey(event.key, event.pressed);
      break;
    case InputEvent::Move:
      QueuePointerMove(event.position);
      break;
    case InputEvent::Button:
      QueuePointerButton(event.button, event.pressed, event.position);
      break;
    case InputEvent::TouchChange:
      QueueTouch(event.button, event.pressed, event.position);
      break;
    case InputEvent::TouchMove:
      QueueTouchMove(event.button, event.position);
      break;
  }
}

void Input::ApplyTouch(const InputEvent& p) {
  // The finger id travels in the event's button field.
  auto found =
      std::find_if(_otherTouches.begin(), _otherTouches.end(), [&](const Touch& t) { return t.fingerId == p.button; });
  if (p.kind == InputEvent::TouchChange && p.pressed) {
    if (found == _otherTouches.end())
      _otherTouches.push_back(Touch{p.button, p.position, Vector2(0.0f), TouchPhase::Began});
    return;
  }
  if (found == _otherTouches.end()) return;
  // Adds up over the frame: moves from x 10 to 14 and on to 20 give 4 + 6 = 10. It needs the old
  // position, so it comes before the update below.
  found->deltaPosition += p.position - found->position;
  found->position = p.position;
  // A finger that lands and lifts between two frames still shows as landed; it ends in the next frame.
  if (p.kind == InputEvent::TouchChange && found->phase == TouchPhase::Began) _liftedNextFrame.push_back(p.button);
  else if (p.kind == InputEvent::TouchChange) found->phase = TouchPhase::Ended;
  else if (found->phase == TouchPhase::Stationary && found->deltaPosition != Vector2(0.0f))
    found->phase = TouchPhase::Moved;
}

void Input::BeginFrame() {
  _down.reset();
  _up.reset();
  _buttonDown.fill(false);
  _buttonUp.fill(false);

  // The primary touch mirrors button 0: it ends the frame after its release. Other fingers end the same
  // way.
  const auto ended = [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; };
  // Ended touches have to go before the loop below sets every phase to Stationary, or they would
  // stay in the list.
  std::erase_if(_primaryTouch, ended);
  std::erase_if(_otherTouches, ended);
  for (std::vector<Touch>* touches : {&_primaryTouch, &_otherTouches}) {
    for (Touch& t : *touches) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = Vector2(0.0f);
    }
  }
  for (Touch& t : _otherTouches)
    if (std::find(_liftedNextFrame.begin(), _liftedNextFrame.end(), t.fingerId) != _liftedNextFrame.end())
      t.phase = TouchPhase::Ended;
  _liftedNextFrame.clear();

  for (const InputEvent& p : _pending) {
    switch (p.kind) {
      case InputEvent::KeyChange: {
        const std::size_t i = Index(p.key);
        // Compared with _held, so a repeated press gives no second down. A press and release
        // queued for the same frame set both _down and _up and leave _held false.
        if (p.pressed && !_held[i]) _down[i] = true;
        if (!p.pressed && _held[i]) _up[i] = true;
        _held[i] = p.pressed;
        break;
      }
      case InputEvent::Move:
        _pointer = p.position;
        break;
      case InputEvent::Button:
        _pointer = p.position;
        if (p.pressed && !_buttonHeld[p.button]) _buttonDown[p.button] = true;
        if (!p.pressed && _buttonHeld[p.button]) _buttonUp[p.button] = true;
        _buttonHeld[p.button] = p.pressed;
        break;
      case InputEvent::TouchChange:
      case InputEvent::TouchMove:
        ApplyTouch(p);
        break;
    }
  }
  // Kept for recorders; the other vector's storage serves the next frame's queue.
  _applied.swap(_pending);
  // After the swap this holds the previous frame's events, which would otherwise be applied again.
  _pending.clear();

  // Touch 0 follows the primary pointer.
  if (_buttonDown[0] || (_buttonHeld[0] && _primaryTouch.empty())) {
    // A new press replaces an existing touch 0, so a release and press within one frame show as
    // Began, not Ended.
    _primaryTouch.assign(1, Touch{0, _pointer, Vector2(0.0f), TouchPhase::Began});
  } else if (!_primaryTouch.empty()) {
    Touch& t = _primaryTouch[0];
    // Measured from where the last frame left the touch, so several moves in a frame count as one.
    t.deltaPosition = _pointer - t.position;
    if (t.deltaPosition != Vector2(0.0f)) t.phase = TouchPhase::Moved;
    t.position = _pointer;
    // Released this frame, or between the two frames that began it (then it showed as began).
    if (_buttonUp[0] || !_buttonHeld[0]) t.phase = TouchPhase::Ended;
  }
  _touches = _primaryTouch;
  _touches.insert(_touches.end(), _otherTouches.begin(), _otherTouches.end());
}

}  // namespace pelorin::engine
