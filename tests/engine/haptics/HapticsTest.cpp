/*
 * Checks that haptic requests pass through the Haptics module to its backend, with empty ones
 * dropped and amplitudes limited on the way. The fixture plugs in a backend that records calls, so
 * tests compare the exact list that arrived. Further tests cover a module with no backend, the
 * mapping between type names and numbers, and the rumble backend with no controller connected.
 */
#include <gtest/gtest.h>

#include "engine/haptics/Haptics.h"
#include "engine/haptics/RecordingHapticsBackend.h"
#include "engine/haptics/SdlRumbleBackend.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using Call = RecordingHapticsBackend::Call;
using pelorin::testing::TestWorld;

class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() {
    auto owned = std::make_unique<RecordingHapticsBackend>();
    // The pointer is taken before ownership moves into the module, since owned is null afterwards.
    // It stays usable only while the module keeps this backend, so a test must not replace it and
    // then go on using recorder.
    recorder = owned.get();
    haptics = &world.engine.AddModule<Haptics>(std::move(owned));
  }
  TestWorld world;
  RecordingHapticsBackend* recorder = nullptr;
  Haptics* haptics = nullptr;
};

TEST_F(HapticsTest, RequestsReachTheBackendInOrder) {
  EXPECT_EQ(Haptics::Of(world.engine), haptics);
  haptics->Play(HapticType::Success);
  haptics->Vibrate(40, 120);
  haptics->Play(HapticType::HeavyImpact);
  // Fields a call has no use for are expected at their resting values: None for a vibration, zeros
  // for a played type.
  EXPECT_EQ(recorder->Calls(), (std::vector<Call>{{Call::Play, HapticType::Success, 0, 0},
                                                  {Call::Vibrate, HapticType::None, 40, 120},
                                                  {Call::Play, HapticType::HeavyImpact, 0, 0}}));
}

// Durations of 0 and -5 are dropped, as is the type None. An amplitude of 0 is not: it is raised
// to 1, and 1000 is cut to 255, so two calls arrive from five requests.
TEST_F(HapticsTest, EmptyRequestsAreDroppedAndAmplitudesBroughtIntoRange) {
  haptics->Play(HapticType::None);
  haptics->Vibrate(0, 100);
  haptics->Vibrate(-5, 100);
  haptics->Vibrate(30, 0);
  haptics->Vibrate(30, 1000);
  EXPECT_EQ(recorder->Calls(),
            (std::vector<Call>{{Call::Vibrate, HapticType::None, 30, 1}, {Call::Vibrate, HapticType::None, 30, 255}}));
}

TEST_F(HapticsTest, SupportComesFromTheBackendAndNoBackendMeansNone) {
  EXPECT_TRUE(haptics->IsSupported());
  recorder->SetSupported(false);
  EXPECT_FALSE(haptics->IsSupported());

  Haptics bare;
  EXPECT_FALSE(bare.IsSupported());
  bare.Play(HapticType::Warning);  // dropped quietly
  bare.Vibrate(20, 50);
  bare.SetBackend(std::make_unique<RecordingHapticsBackend>());
  bare.Play(HapticType::Warning);
  // The count is 1 because requests made before there was a backend are lost, not held back for
  // it. The cast relies on the backend set just above.
  EXPECT_EQ(static_cast<RecordingHapticsBackend*>(bare.Backend())->Calls().size(), 1u);
}

// The numbers are written out instead of taken from the enum, so reordering its members fails here
// before stored values change their meaning.
TEST(HapticTypeTest, NamesMatchTheStoredNumbers) {
  const struct {
    const char* name;
    int value;
  } cases[] = {{"Selection", 0},    {"Success", 1},     {"Warning", 2},     {"Failure", 3},    {"LightImpact", 4},
               {"MediumImpact", 5}, {"HeavyImpact", 6}, {"RigidImpact", 7}, {"SoftImpact", 8}, {"None", 9}};
  for (const auto& c : cases) {
    const auto type = HapticTypeFromName(c.name);
    // Has to stop the test on an unknown name, because the next lines dereference the result.
    ASSERT_TRUE(type) << c.name;
    EXPECT_EQ(static_cast<int>(*type), c.value);
    EXPECT_EQ(HapticTypeName(*type), c.name);
  }
  EXPECT_FALSE(HapticTypeFromName("Buzz"));
}

TEST(SdlRumbleBackendTest, WithoutAControllerItIsUnsupportedAndQuiet) {
  // Test machines have no game controller; requests must be dropped, not crash.
  SdlRumbleBackend rumble;
  EXPECT_FALSE(rumble.IsSupported());
  rumble.Play(HapticType::HeavyImpact);
  rumble.Vibrate(50, 200);
  Haptics haptics(std::make_unique<SdlRumbleBackend>());
  EXPECT_FALSE(haptics.IsSupported());
}

}  // namespace
}  // namespace pelorin::testing
