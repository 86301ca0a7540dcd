#pragma once
#include <string>

namespace pelorin::game {

/// One string member of a string-key file: its JSON member name and where it lives in the record.
template <class Record>
struct StringKeyField {
  const char* name;
  std::string Record::*member;
};

/// A string-key value as logs and overlays may show it: secrets masked.
struct StringKeyEntry {
  std::string name;
  std::string shown;
  bool secret = false;
};

}  // namespace pelorin::game
