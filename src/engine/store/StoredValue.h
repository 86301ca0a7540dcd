#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace pelorin::engine {

/// The kinds of value the stores keep; a value is read back only as the kind it was written as.
enum class StoredType : std::int32_t { Integer = 1, Float = 2, String = 3, Bool = 4 };

using StoredValue = std::variant<std::int32_t, float, std::string, bool>;

/// "an integer", "a float", ... for messages.
const char* DescribeStoredType(StoredType type);
StoredType TypeOf(const StoredValue& value);

}  // namespace pelorin::engine
