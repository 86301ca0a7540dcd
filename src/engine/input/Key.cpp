/*
 * Translates between Key values and their names through one table, indexed directly one way and
 * searched the other.
 */
#include "engine/input/Key.h"

#include <array>

namespace pelorin::engine {

namespace {
// The order must match the enumeration entry for entry: LeftShift has the value 6 and is
// kNames[6]. A surplus name does not compile, but a missing one leaves an empty name at the end.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kNames = {
    "None",      "Space",     "Return",     "Escape",      "Backspace",
    "Tab",       "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",   "RightAlt",  "LeftArrow",  "RightArrow",  "UpArrow",
    "DownArrow", "A",         "B",          "C",           "D",
    "E",         "F",         "G",          "H",           "I",
    "J",         "K",         "L",          "M",           "N",
    "O",         "P",         "Q",          "R",           "S",
    "T",         "U",         "V",          "W",           "X",
    "Y",         "Z",         "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",    "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",    "Alpha9",    "F1",         "F2",          "F3",
    "F4",        "F5",        "F6",         "F7",          "F8",
    "F9",        "F10",       "F11",        "F12",         "BackQuote",
    "Minus",     "Equals",    "Comma",      "Period",      "Slash"};
}  // namespace

// Values outside the table, Key::Count among them, read as "None".
std::string_view KeyName(Key key) {
  const auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : "None";
}

// Matches exactly, case included. "None" yields Key::None, while an unknown name yields nullopt.
std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace pelorin::engine
