/*
 * Translates SDL events into the engine's input once per frame. OnStage first refreshes the window
 * sizes, since positions are converted with them, then offers each event to the hook and sorts it
 * by type. The mouse and the primary finger share pointer button 0, while further fingers go
 * through QueueOtherFinger and its id map. Quit and overlay requests are only recorded as flags
 * here, for the loop that owns the window to read.
 */
#include "engine/platform/SdlInput.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"

namespace pelorin::engine {

SdlInput::SdlInput(void* window) : _window(window) {
  // Fingers are handled as fingers; SDL's mouse copies of them would press twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

// While a window is attached, the next RefreshMetrics replaces these with any positive sizes it
// reads.
void SdlInput::SetWindowMetrics(Vector2 windowSize, Vector2 drawableSize) {
  _windowSize = windowSize;
  _drawableSize = drawableSize;
}

void SdlInput::RefreshMetrics() {
  if (!_window) return;
  auto* window = static_cast<SDL_Window*>(_window);
  int w = 0, h = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window, &w, &h);
  SDL_GL_GetDrawableSize(window, &dw, &dh);
  // A size of zero is not taken over; the last usable one stays, so positions can still be
  // converted.
  if (w > 0 && h > 0) _windowSize = {static_cast<float>(w), static_cast<float>(h)};
  if (dw > 0 && dh > 0) _drawableSize = {static_cast<float>(dw), static_cast<float>(dh)};
}

// Neither `down` nor `up` means a move. A finger enters the map only by a press that was not
// taken, so the moves and release of a taken one find no entry and are dropped.
void SdlInput::QueueOtherFinger(Input& input, bool down, bool up, long long finger, Vector2 at) {
  const auto known = _otherFingers.find(finger);
  if (down) {
    if (known != _otherFingers.end()) return;
    // The smallest id free, so ids stay small while fingers come and go.
    int id = 1;
    // With ids 1 and 3 in use, the new finger gets 2. Id 0 is never handed out.
    while (std::any_of(_otherFingers.begin(), _otherFingers.end(), [id](const auto& f) { return f.second == id; }))
      ++id;
    _otherFingers.emplace(finger, id);
    input.QueueTouch(id, true, at);
    return;
  }
  if (known == _otherFingers.end()) return;
  if (up) {
    // Queued before the erase, because `known` is no longer valid after it.
    input.QueueTouch(known->second, false, at);
    _otherFingers.erase(known);
  } else {
    input.QueueTouchMove(known->second, at);
  }
}

// Example: a 540 x 960 window with a 1080 x 1920 drawable has scale 2, so point (100, 200) becomes
// pixel (200, 1520). The lower bound of 1 keeps a zero window size from dividing by zero.
Vector2 SdlInput::ToScreen(float x, float y) const {
  // SDL counts points from the top-left; the engine counts pixels from the bottom-left.
  const Vector2 scale = _drawableSize / glm::max(_windowSize, Vector2(1.0f));
  return {x * scale.x, _drawableSize.y - y * scale.y};
}

// The three ranges are mapped by offset, so Key must keep A to Z, Alpha1 to Alpha9 and F1 to F12
// in unbroken ascending runs, as SDL does. SDL places 0 after 9, which is why it has its own case.
Key SdlInput::KeyFromScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (scancode - SDL_SCANCODE_A));
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Alpha1) + (scancode - SDL_SCANCODE_1));
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (scancode - SDL_SCANCODE_F1));
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::Alpha0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Return;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftControl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightControl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_GRAVE:
      return Key::BackQuote;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    default:
      return Key::None;
  }
}

void SdlInput::OnStage(FrameStage stage, Engine& engine) {
  if (stage != FrameStage::PollInput) return;
  Input& input = engine.GetInput();
  RefreshMetrics();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // `taken` holds back only new mouse and finger presses; keys, mouse moves and releases are
    // queued regardless.
    const bool taken = _hook && _hook(&event);
    switch (event.type) {
      case SDL_QUIT:
        _quit = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) _quit = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshMetrics();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Auto-repeat is dropped, so a held key queues one press and holding F1 toggles the
        // overlay once.
        if (event.key.repeat) break;
        const bool pressed = event.type == SDL_KEYDOWN;
        const Key key = KeyFromScancode(event.key.keysym.scancode);
        if (pressed && key == Key::Escape) _quit = true;
        if (pressed && key == Key::F1) _overlay = !_overlay;
        // Escape and F1 reach the engine as keys too, besides setting their flags.
        input.QueueKey(key, pressed);
        break;
      }
      case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        input.QueuePointerMove(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) break;
        const bool pressed = event.type == SDL_MOUSEBUTTONDOWN;
        // Releases always go through, so a press the overlay did not take is never left held.
        if (taken && pressed) break;
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                           : event.button.button == SDL_BUTTON_RIGHT  ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        // Buttons other than left, right and middle are ignored.
        if (button >= 0)
          input.QueuePointerButton(button, pressed,
                                   ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // The first finger down is the primary pointer until it lifts; SDL gives 0..1 of the window.
        const long long finger = static_cast<long long>(event.tfinger.fingerId);
        // -1 means no primary finger. When the primary lifts, fingers still down keep their touch
        // ids; the next new press becomes the primary.
        if (event.type == SDL_FINGERDOWN && _primaryFinger < 0 && !taken) _primaryFinger = finger;
        // Touch height runs downwards, hence the flip: (0.25, 0.25) on a 1080 x 1920 drawable
        // becomes (270, 1440).
        const Vector2 at(event.tfinger.x * _drawableSize.x, (1.0f - event.tfinger.y) * _drawableSize.y);
        if (finger != _primaryFinger) {
          QueueOtherFinger(input, event.type == SDL_FINGERDOWN && !taken, event.type == SDL_FINGERUP, finger, at);
          break;
        }
        if (event.type == SDL_FINGERMOTION) {
          input.QueuePointerMove(at);
        } else {
          const bool pressed = event.type == SDL_FINGERDOWN;
          input.QueuePointerButton(0, pressed, at);
          // Cleared only on release, after the button event is queued, so the whole gesture stays
          // on the pointer.
          if (!pressed) _primaryFinger = -1;
        }
        break;
      }
      default:
        break;
    }
  }
  // Set after the queue is drained, so a resize handled in this very frame already counts.
  input.SetScreenSize(_drawableSize);
}

}  // namespace pelorin::engine
