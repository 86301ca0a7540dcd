#pragma once
#include <optional>
#include <string_view>

namespace pelorin::engine {

/// Keyboard keys the game and its tools know by name.
enum class Key {
  None,
  Space, Return, Escape, Backspace, Tab, LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  BackQuote, Minus, Equals, Comma, Period, Slash,
  Count
};

/// "Space", "R", "Alpha1"...; the names content files and scripts use.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace pelorin::engine
