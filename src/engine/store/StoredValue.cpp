/*
 * Maps stored values to their kind and kinds to words for messages.
 */
#include "engine/store/StoredValue.h"

namespace pelorin::engine {

const char* DescribeStoredType(StoredType type) {
  switch (type) {
    case StoredType::Integer:
      return "an integer";
    case StoredType::Float:
      return "a float";
    case StoredType::String:
      return "a string";
    case StoredType::Bool:
      return "a boolean";
  }
  return "an unknown kind of value";
}

StoredType TypeOf(const StoredValue& value) {
  // The cases follow the order of the alternatives in StoredValue; reordering the variant without
  // changing them would report wrong kinds.
  switch (value.index()) {
    case 0:
      return StoredType::Integer;
    case 1:
      return StoredType::Float;
    case 2:
      return StoredType::String;
    default:
      return StoredType::Bool;
  }
}

}  // namespace pelorin::engine
