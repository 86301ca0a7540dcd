/*
 * Registers the small test classes and builds the texts that content tests feed to the loaders:
 * deep nesting, malformed values and files that break off midway. The journal is one list shared
 * by its callers; components add to it as they run, and making a ContentScratch empties it.
 */
#include "ContentTestTypes.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>

#include "engine/assets/DataAssetRegistry.h"
#include "engine/core/Failure.h"
#include "support/Testing.h"

PELORIN_REGISTER_COMPONENT(pelorin::testing::Probe);
PELORIN_REGISTER_COMPONENT(pelorin::testing::LoudProbe);
PELORIN_REGISTER_COMPONENT(pelorin::testing::Everything);
PELORIN_REGISTER_COMPONENT(pelorin::testing::FailsOnEnable);
PELORIN_REGISTER_DATA_ASSET(pelorin::testing::TestSettings);

namespace pelorin::testing {

int Probe::alive = 0;

void FailsOnEnable::OnEnable() {
  // Written before the throw, so that a test can see the attempt even though enabling fails.
  Journal().push_back("OnEnable " + GetEntity().GetName());
  throw Failure("nothing to work on");
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

ContentScratch::ContentScratch() { Journal().clear(); }

std::string NestedArrays(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

std::vector<MalformedValue> MalformedValues() {
  // The last text begins with a zero byte, so its length of 3 is passed along; built from the
  // pointer alone, the string would be empty.
  return {{"nested 100,000 deep", NestedArrays(100000), "levels deep; at most 256 are allowed"},
          {"a number too large for a double", "1e400", "number overflow parsing '1e400'"},
          {"cut short", "[1, {\"a\": ", "syntax error", true},
          {"not text", std::string("\0\x01\x02", 3), "syntax error"}};
}

std::string FileWith(const MalformedValue& value, const std::string& before, const std::string& after) {
  // For a value that is cut, the closing text is left out so that the file really ends in the
  // middle of it.
  return before + value.value + (value.cut ? "" : after);
}

std::string NestedChildren(int depth) {
  std::string text;
  // Starts at 1 because the leaf counts as one level: a depth of 3 puts two wrappers around it.
  for (int i = 1; i < depth; ++i) text += "{\"children\": [";
  text += "{\"name\": \"Leaf\"}";
  for (int i = 1; i < depth; ++i) text += "]}";
  return text;
}

int LineOf(const std::string& text, const std::string& marker) {
  const auto at = text.find(marker);
  if (at == std::string::npos) return -1;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace pelorin::testing
