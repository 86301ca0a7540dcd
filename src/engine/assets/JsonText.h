#pragma once
// Parsing and showing the JSON of content files, which anyone may have edited.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace pelorin::engine {

using Json = nlohmann::json;

/// How deep a content file may nest arrays and objects. Our deepest files nest about 16 levels; the limit
/// keeps every reader that walks a value recursively far from the end of the stack.
inline constexpr int kMaxJsonDepth = 256;

/// Why text could not be read as JSON, and where.
struct JsonFault {
  int line = 0;      ///< 1-based
  std::string what;  ///< "number overflow parsing '1e400'", without the library's prefixes
};

/// Parses JSON text into `out`. Every failure of the text (syntax, a number out of range, invalid UTF-8,
/// nesting deeper than kMaxJsonDepth) comes back as a fault; nothing is thrown for them.
std::optional<JsonFault> ParseJson(std::string_view text, Json& out);

/// A value as JSON text for a message, cut to `limit` characters ("..." at the end when cut). Serialising
/// stops at the limit, so a huge or deep value costs no more than a short one.
std::string ShowJson(const Json& value, std::size_t limit = 60);

}  // namespace pelorin::engine
