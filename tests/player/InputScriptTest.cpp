/*
 * Checks the JSON input scripts from parsing to playback. A table of malformed texts goes through
 * Parse, and each must fail with a message that points at the fault. The playback tests add a
 * parsed script to the engine as a module, step the world frame by frame and read the resulting
 * pointer, button and key state back from the engine's input. Frames count from 0, so a step for
 * frame 2 shows after the third Frame call.
 */
#include "player/InputScript.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/Failure.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

using namespace pelorin::testing;

namespace {

using pelorin::engine::Vector2;
using pelorin::engine::Vector3;

// `expected` is only a part of the message, so the rest of the wording may change freely.
struct BadScript {
  std::string json;
  const char* expected;
};

class InputScriptBadFile : public ::testing::TestWithParam<BadScript> {};

TEST_P(InputScriptBadFile, FailsNamingTheStep) {
  try {
    InputScript::Parse(GetParam().json, "Run.json");
    FAIL() << "parsed " << GetParam().json;
  } catch (const Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find(GetParam().expected), std::string::npos) << failure.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputScriptBadFile,
    ::testing::Values(
        BadScript{"{", "Run.json:1: not JSON"},
        BadScript{"{\"steps\": [\n{\"frame\": 1e400, \"press\": [1, 2]}]}", "Run.json:2: not JSON: number overflow"},
        BadScript{"{\"steps\": [\n" + std::string(100000, '[') + std::string(100000, ']') + "]}",
                  "Run.json:2: not JSON: nested 100002 levels deep"},
        BadScript{"{\"steps\": [\n{\"frame\": 1, \"press\"", "Run.json:2: not JSON: syntax error"},
        BadScript{R"({"steps": [{"frame": 1, "tap": [1, 2], "hold": 4294967297}]})", "\"hold\" as a whole number"},
        BadScript{R"({"moves": []})", "expected {\"steps\""},
        BadScript{R"({"steps": [{"press": [1, 2]}]})", "step 0: expected exactly one of \"frame\""},
        BadScript{R"({"steps": [{"frame": 1, "time": 2, "press": [1, 2]}]})", "exactly one of \"frame\""},
        BadScript{R"({"steps": [{"frame": -1, "press": [1, 2]}]})", "at least 0"},
        BadScript{R"({"steps": [{"frame": 1}]})", "exactly one of press"},
        BadScript{R"({"steps": [{"frame": 1, "press": [1, 2], "release": [1, 2]}]})", "exactly one of press"},
        BadScript{R"({"steps": [{"frame": 1, "press": [1]}]})", "expected a target"},
        BadScript{R"({"steps": [{"frame": 1, "press": ""}]})", "non-empty entity name"},
        BadScript{R"({"steps": [{"frame": 1, "press": {"entity": "A", "offset": [1, 2]}}]})", "offset as [x, y, z]"},
        BadScript{R"({"steps": [{"frame": 1, "keyDown": "Nope"}]})", "key name"},
        BadScript{R"({"steps": [{"frame": 0, "tap": [1, 2]}, {"frame": 1, "press": [1, 2], "hold": 2}]})",
                  "step 1: expected \"hold\""}));

/// A camera at the origin looking along +x (the game's side-on view) with a marker in front of it.
class InputScriptRun : public ::testing::Test {
 protected:
  InputScriptRun() {
    world.GetEngine().GetInput().SetScreenSize({540, 960});
    Entity& cam = world.Create("Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.GetTransform().LookAt(Vector3(1, 0, 0));
    camera = &cam.AddComponent<Camera>();
    // The parent lets scripts name the marker both by path, "Targets/Marker", and by its bare
    // name.
    Entity& group = world.Create("Targets");
    target = &world.Create("Marker", group);
    target->GetTransform().SetPosition({10, 2, 3});
  }

  // Call it before the first frame, or the script's early steps would not line up with the frames
  // a test counts.
  void Use(const std::string& json) { script = &world.GetEngine().AddModule<InputScript>(InputScript::Parse(json)); }
  Vector2 ScreenOf(const Vector3& p) const {
    const Vector3 s = camera->WorldToScreenPoint(p);
    return {s.x, s.y};
  }
  Input& In() { return world.GetEngine().GetInput(); }

  pelorin::testing::TestWorld world;
  Camera* camera = nullptr;
  Entity* target = nullptr;
  InputScript* script = nullptr;
};

TEST_F(InputScriptRun, PressesOnANamedEntityThroughTheCameraAndFollowsItWhileHeld) {
  // "after" counts from the step before it: the press is on frame 2, so the release falls on frame
  // 5, the last one run here.
  Use(R"({"steps": [{"frame": 2, "press": "Targets/Marker"}, {"after": 3, "release": "Marker"}]})");
  world.Frames(2);
  EXPECT_FALSE(In().GetMouseButton(0));
  world.Frame();
  EXPECT_TRUE(In().GetMouseButtonDown(0));
  const Vector2 first = ScreenOf({10, 2, 3});
  EXPECT_NEAR(In().PointerPosition().x, first.x, 1e-3);
  EXPECT_NEAR(In().PointerPosition().y, first.y, 1e-3);
  EXPECT_NE(first, Vector2(270, 480)) << "the marker is off the screen's centre, so the test can tell";

  // The marker moves; the held pointer goes with it.
  target->GetTransform().SetPosition({10, -1, -2});
  world.Frame();
  EXPECT_TRUE(In().GetMouseButton(0));
  EXPECT_NEAR(In().PointerPosition().y, ScreenOf({10, -1, -2}).y, 1e-3);
  world.Frames(2);
  EXPECT_TRUE(In().GetMouseButtonUp(0));
  EXPECT_TRUE(script->IsDone());
}

TEST_F(InputScriptRun, TapsAtScreenPointsHoldForTheirFramesAndTimesCountRealSeconds) {
  Use(R"({"steps": [{"time": 0.25, "tap": [100, 200], "hold": 3}, {"frame": 40, "keyDown": "Space"}]})");
  // 0.25 s at 60 frames a second: the press lands in the frame that begins at or after it.
  int pressedAt = -1, releasedAt = -1;
  for (int f = 0; f < 45; ++f) {
    world.Frame();
    if (In().GetMouseButtonDown(0)) pressedAt = f;
    if (In().GetMouseButtonUp(0)) releasedAt = f;
  }
  // 0.25 s is 15 frames; one frame either side allows for rounding in the summed time.
  EXPECT_GE(pressedAt, 14);
  EXPECT_LE(pressedAt, 16);
  EXPECT_EQ(releasedAt, pressedAt + 3);
  EXPECT_EQ(In().PointerPosition(), Vector2(100, 200));
  // No step lifts the key, so it is still down five frames after frame 40.
  EXPECT_TRUE(In().GetKey(Key::Space));
}

TEST_F(InputScriptRun, AMissingEntityIsSkippedWithAnErrorButItsReleaseStillLetsGo) {
  Use(R"({"steps": [{"frame": 0, "press": "Marker"}, {"frame": 1, "release": "Ghost"}, {"frame": 2, "press": "Ghost"}]})");
  world.Frames(4);
  // The release on frame 1 let go although Ghost has no position, and the press on frame 2 was
  // dropped. Had either gone wrong, the button would be down here.
  EXPECT_FALSE(In().GetMouseButton(0));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Input script: cannot see Ghost to release on"));
  EXPECT_TRUE(world.Logged(LogLevel::Error, "Input script: cannot see Ghost to press on"));
}

}  // namespace
