#pragma once
#include <string>
#include <string_view>

namespace pelorin::engine {

/// Decodes UTF-8 into code points. Malformed bytes (stray continuations, overlong or truncated
/// sequences, surrogates) each become U+FFFD rather than being dropped or read past.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace pelorin::engine
