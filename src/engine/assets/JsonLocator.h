#pragma once
// Finding where a value sits in JSON text, for error messages. Internal to the content pipeline.
#include <cstddef>
#include <string>
#include <string_view>

namespace pelorin::engine {

/// The 1-based line of the value a JSON pointer names in well-formed JSON text; when the pointer
/// leads nowhere, the line of the deepest value on its way.
int LineOfPointer(std::string_view text, std::string_view pointer);
/// The 1-based line of a byte offset.
int LineOfOffset(std::string_view text, std::size_t offset);
/// A JSON pointer one step further down: key escaped as RFC 6901 wants.
std::string PointerChild(const std::string& pointer, std::string_view key);
std::string PointerChild(const std::string& pointer, std::size_t index);
/// The same step taken in place, for a reader that extends one pointer as it descends.
void AppendPointerChild(std::string& pointer, std::string_view key);

}  // namespace pelorin::engine
