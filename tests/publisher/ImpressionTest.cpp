#include <gtest/gtest.h>

#include "engine/store/EventLog.h"
#include "engine/store/Stores.h"
#include "publisher/Impression.h"
#include "support/ComponentFileTest.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

class ImpressionTest : public ComponentFileTest {};

// Each enabling is one impression, with the sort and position the designer wrote in the file; an
// impression placed inactive sends nothing until it is first shown.
TEST_F(ImpressionTest, EveryEnablingSendsOneImpressionOfItsSortAndPosition) {
  Load(R"({"entities": [
    {"name": "Banner", "components": [{"type": "Impression", "fields": {"sort": "Shop", "position": "Main"}}]},
    {"name": "Later", "active": false, "components": [{"type": "Impression", "fields": {"sort": "Ad", "position": "Win"}}]}
  ]})");
  Entity& banner = Find("Banner");
  banner.SetActive(false);
  banner.SetActive(true);
  banner.SetActive(false);
  banner.SetActive(true);
  world->Frame();
  const auto events = EventLog(Stores::Current().Database()).All();
  ASSERT_EQ(events.size(), 3u);
  for (const auto& e : events) {
    EXPECT_EQ(e.sort, "Shop");
    EXPECT_EQ(e.type, "Impression");
    EXPECT_EQ(e.position, "Main");
  }
  Find("Later").SetActive(true);
  EXPECT_EQ(EventLog(Stores::Current().Database()).All().back().position, "Win");
}

}  // namespace
}  // namespace pelorin::testing
