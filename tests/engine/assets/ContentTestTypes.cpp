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
  Journal().push_back("OnEnable " + GetEntity().GetName());
  throw Failure("nothing to work on");
}

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

ContentScratch::ContentScratch() { Journal().clear(); }

int LineOf(const std::string& text, const std::string& marker) {
  const auto at = text.find(marker);
  if (at == std::string::npos) return -1;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace pelorin::testing
