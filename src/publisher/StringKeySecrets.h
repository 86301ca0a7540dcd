#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/StringKeyField.h"

namespace pelorin::game {

/// Which string-key values are secrets, and how they look where people can read them. A secret is a key
/// or token of the services the SDK forwards to (the analytics keys, the attribution and event tokens,
/// the ad networks' keys): a value that would let someone else send data or spend in the game's name.
/// Identifiers that ship in the store listing (application ids, channel, names, links) are not.
class StringKeySecrets {
 public:
  /// The text shown in place of a secret that is set; an unset secret shows as empty, so that a missing
  /// value can still be seen.
  static constexpr const char* kMask = "******";

  /// True for the event tokens the SDK names without saying so, and for every name that speaks of a
  /// token, key, secret or password (in any case), so that a new value of that kind is masked too.
  static bool IsSecret(std::string_view name);
  /// The value as a log line or overlay may show it.
  static std::string Shown(std::string_view name, const std::string& value);

  /// Every member of a string-key record as it may be shown, in the record's order.
  template <class Record, std::size_t N>
  static std::vector<StringKeyEntry> ShownValues(const Record& record,
                                                 const std::array<StringKeyField<Record>, N>& fields) {
    std::vector<StringKeyEntry> entries;
    entries.reserve(N);
    for (const auto& field : fields) {
      const std::string& value = record.*field.member;
      entries.push_back({field.name, Shown(field.name, value), IsSecret(field.name)});
    }
    return entries;
  }
};

}  // namespace pelorin::game
