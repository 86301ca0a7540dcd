#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/CoreSettings.h"
#include "core/SettingsFacade.h"
#include "engine/ui/UiFixture.h"
#include "support/Testing.h"
#include "ui/SafeZoneOffsetY.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::UiFixture;

/// A top bar on a 1080 x 2340 phone screen; the core settings shift elements by -90 pixels on screens
/// with a cut-out.
class SafeZoneOffsetYTest : public UiFixture {
 protected:
  SafeZoneOffsetYTest() {
    SingletonData<CoreSettings>::Forget();
    SettingsFacade::coreData()->safeZoneOffset = -90;
    SetScreen({1080, 2340});
    world.Frame();
  }
  ~SafeZoneOffsetYTest() override { SingletonData<CoreSettings>::Forget(); }

  /// World y of a new top bar with the shift, after it has had its start and a few layouts.
  float PlacedY(const std::string& name) {
    Entity& bar = Element(name, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {0, 160});
    bar.AddComponent<SafeZoneOffsetY>();
    world.Frames(3);
    return bar.GetTransform().GetPosition().y;
  }
};

TEST_F(SafeZoneOffsetYTest, MovesOnlyOnAScreenWithACutOut) {
  const float unshifted = 2340.0f - 40.0f;
  struct Case {
    std::string name;
    std::optional<Rect> safeArea;
    float y;
  };
  const Case cases[] = {
      {"no safe area given", std::nullopt, unshifted},
      {"the whole screen", Rect{{0, 0}, {1080, 2340}}, unshifted},
      {"a notch at the top", Rect{{0, 0}, {1080, 2250}}, unshifted - 90.0f},
      {"a notch at the side", Rect{{80, 0}, {1080, 2340}}, unshifted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.safeArea) ui.SetSafeArea(*c.safeArea);
    else ui.ResetSafeArea();
    EXPECT_NEAR(PlacedY(c.name), c.y, 1e-3f);
  }
}

}  // namespace
}  // namespace pelorin::testing
