#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "engine/core/TypeName.h"

namespace pelorin::engine {

/// The names of an enumeration's values, as files may write them.
class EnumTable {
 public:
  EnumTable(std::initializer_list<std::pair<const char*, std::int64_t>> entries);
  /// The value of a name, or nullptr.
  const std::int64_t* Find(std::string_view name) const;
  /// The first name of a value, or nullptr when it has none.
  const std::string* NameOf(std::int64_t value) const;
  const std::vector<std::pair<std::string, std::int64_t>>& Entries() const { return _entries; }

 private:
  std::vector<std::pair<std::string, std::int64_t>> _entries;
};

/// Specialised by PELORIN_ENUM_NAMES; an enumeration without names is read and written by number.
template <class E>
struct EnumNames {
  static constexpr bool kNamed = false;
  static const EnumTable* Table() { return nullptr; }
};

}  // namespace pelorin::engine

/// Gives an enumeration its content name and its value names once, next to the enum, at global scope:
///   PELORIN_ENUM_NAMES(pelorin::game::CommonGameState, "Qorra.Core.CommonGameState", {{"None", 0}, {"Running", 1}});
#define PELORIN_ENUM_NAMES(EnumType, Name, ...)                     \
  PELORIN_CONTENT_NAME(EnumType, Name);                             \
  template <>                                                       \
  struct pelorin::engine::EnumNames<EnumType> {                     \
    static constexpr bool kNamed = true;                            \
    static const ::pelorin::engine::EnumTable* Table() {            \
      static const ::pelorin::engine::EnumTable table(__VA_ARGS__); \
      return &table;                                                \
    }                                                               \
  }
