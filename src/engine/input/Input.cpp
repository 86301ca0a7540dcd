#include "engine/input/Input.h"

namespace pelorin::engine {

void Input::QueueKey(Key key, bool pressed) {
  if (key == Key::None || key == Key::Count) return;
  _pending.push_back({Pending::KeyChange, key, 0, pressed, {}});
}

void Input::QueuePointerMove(Vector2 position) {
  _pendingPointer = position;
  _pending.push_back({Pending::Move, Key::None, 0, false, position});
}

void Input::QueuePointerButton(int button, bool pressed, Vector2 position) {
  if (!ValidButton(button)) return;
  _pendingPointer = position;
  _pending.push_back({Pending::Button, Key::None, button, pressed, position});
}

void Input::BeginFrame() {
  _down.reset();
  _up.reset();
  _buttonDown.fill(false);
  _buttonUp.fill(false);

  // The primary touch mirrors button 0: it ends the frame after its release.
  if (!_touches.empty() && (_touches[0].phase == TouchPhase::Ended || _touches[0].phase == TouchPhase::Canceled))
    _touches.clear();
  if (!_touches.empty()) {
    _touches[0].phase = TouchPhase::Stationary;
    _touches[0].deltaPosition = Vector2(0.0f);
  }

  for (const Pending& p : _pending) {
    switch (p.kind) {
      case Pending::KeyChange: {
        const std::size_t i = Index(p.key);
        if (p.pressed && !_held[i]) _down[i] = true;
        if (!p.pressed && _held[i]) _up[i] = true;
        _held[i] = p.pressed;
        break;
      }
      case Pending::Move:
        _pointer = p.position;
        break;
      case Pending::Button:
        _pointer = p.position;
        if (p.pressed && !_buttonHeld[p.button]) _buttonDown[p.button] = true;
        if (!p.pressed && _buttonHeld[p.button]) _buttonUp[p.button] = true;
        _buttonHeld[p.button] = p.pressed;
        break;
    }
  }
  _pending.clear();

  // Touch 0 follows the primary pointer.
  if (_buttonDown[0] || (_buttonHeld[0] && _touches.empty())) {
    _touches.assign(1, Touch{0, _pointer, Vector2(0.0f), TouchPhase::Began});
  } else if (!_touches.empty()) {
    Touch& t = _touches[0];
    t.deltaPosition = _pointer - t.position;
    if (t.deltaPosition != Vector2(0.0f)) t.phase = TouchPhase::Moved;
    t.position = _pointer;
    if (_buttonUp[0]) t.phase = TouchPhase::Ended;
  }
}

}  // namespace pelorin::engine
