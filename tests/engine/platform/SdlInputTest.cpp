/*
 * Checks how SDL events turn into the engine's input state and into the module's own quit and
 * overlay flags. The tests work in one cycle: Key, Button or Finger puts a hand-built event on
 * SDL's queue, world.Frame() lets the module take it in, and then the engine's Input or the module
 * is asked what it saw. A frame must run between push and question, and a fresh press is reported
 * for a single frame, so the checks directly follow the frame they are about.
 */
#include "engine/platform/SdlInput.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {
namespace {

using pelorin::testing::TestWorld;

// SDL's event queue without any window: events are pushed by hand as the window would send them.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) GTEST_SKIP() << "SDL events: " << SDL_GetError();
    // The queue is shared by the whole process, so events left by an earlier test would otherwise
    // show up in this test's first frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    input = &world.engine.AddModule<SdlInput>();
    // A high-DPI window: 270x480 points drawn with 540x960 pixels.
    input->SetWindowMetrics({270, 480}, {540, 960});
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  // The helper shares its name with the engine's key enum. Tests can still write Key::Space,
  // because C++ ignores functions when it looks up a name in front of "::".
  void Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  void Button(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  // SDL gives finger positions as fractions of the window from its top left, not in points as for
  // the mouse.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }

  TestWorld world;
  SdlInput* input = nullptr;
};

TEST_F(SdlInputTest, MapsScancodesToEngineKeys) {
  // The enum needs its full name here: a bare Key inside the fixture would find the helper method.
  // The last two rows fix that unmapped keys give None, and that keypad 0 is not folded into
  // Alpha0.
  const std::pair<SDL_Scancode, pelorin::engine::Key> table[] = {{SDL_SCANCODE_A, Key::A},
                                                                 {SDL_SCANCODE_Z, Key::Z},
                                                                 {SDL_SCANCODE_R, Key::R},
                                                                 {SDL_SCANCODE_0, Key::Alpha0},
                                                                 {SDL_SCANCODE_1, Key::Alpha1},
                                                                 {SDL_SCANCODE_9, Key::Alpha9},
                                                                 {SDL_SCANCODE_F1, Key::F1},
                                                                 {SDL_SCANCODE_F12, Key::F12},
                                                                 {SDL_SCANCODE_SPACE, Key::Space},
                                                                 {SDL_SCANCODE_ESCAPE, Key::Escape},
                                                                 {SDL_SCANCODE_LEFT, Key::LeftArrow},
                                                                 {SDL_SCANCODE_GRAVE, Key::BackQuote},
                                                                 {SDL_SCANCODE_F13, Key::None},
                                                                 {SDL_SCANCODE_KP_0, Key::None}};
  for (auto [code, key] : table) EXPECT_EQ(SdlInput::KeyFromScancode(code), key) << SDL_GetScancodeName(code);
}

TEST_F(SdlInputTest, KeysReachTheEngineOncePerPressIgnoringRepeats) {
  Key(SDL_SCANCODE_SPACE, true);
  world.Frame();
  EXPECT_TRUE(world.engine.GetInput().GetKeyDown(Key::Space));
  // A held key sends further key-down events marked as repeats. The key must stay held without
  // counting as pressed again.
  Key(SDL_SCANCODE_SPACE, true, true);
  world.Frame();
  EXPECT_FALSE(world.engine.GetInput().GetKeyDown(Key::Space));
  EXPECT_TRUE(world.engine.GetInput().GetKey(Key::Space));
  Key(SDL_SCANCODE_SPACE, false);
  world.Frame();
  EXPECT_TRUE(world.engine.GetInput().GetKeyUp(Key::Space));
}

TEST_F(SdlInputTest, MousePointsBecomePixelsFromTheBottomLeft) {
  Button(true, 10, 20);
  world.Frame();
  const Input& in = world.engine.GetInput();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  // Points double to pixels (540 / 270 = 2), so (10, 20) becomes (20, 40) from the top, and
  // flipping y gives 960 - 40 = 920 from the bottom.
  EXPECT_EQ(in.PointerPosition(), Vector2(20, 960 - 40));
  EXPECT_EQ(in.ScreenSize(), Vector2(540, 960));
  Button(false, 10, 20);
  world.Frame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, FirstFingerIsThePrimaryPointerAndOthersAreOnlyTouches) {
  Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  world.Frame();
  const Input& in = world.engine.GetInput();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  // 0.25 * 540 = 135 across, and 960 - 0.25 * 960 = 720 up from the bottom.
  EXPECT_EQ(in.PointerPosition(), Vector2(135, 720));
  ASSERT_EQ(in.TouchCount(), 2);
  // SDL's id 8 is renumbered to 1, so the game does not depend on the ids SDL hands out.
  EXPECT_EQ(in.Touches()[1].fingerId, 1);
  EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Began);
  EXPECT_NEAR(in.Touches()[1].position.x, 486.0f, 1e-3f);
  EXPECT_NEAR(in.Touches()[1].position.y, 96.0f, 1e-3f);

  Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
  Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
  world.Frame();
  EXPECT_TRUE(in.GetMouseButton(0)) << "the second finger lifting does not release the first";
  EXPECT_EQ(in.PointerPosition(), Vector2(270, 480));
  // A lifted finger stays in the list for the frame in which it ended, so the count is still 2.
  ASSERT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.Touches()[1].phase, TouchPhase::Ended);
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  world.Frame();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
}

TEST_F(SdlInputTest, EscapeOrClosingAsksToQuitAndF1TogglesTheOverlay) {
  EXPECT_FALSE(input->QuitRequested());
  Key(SDL_SCANCODE_F1, true);
  world.Frame();
  EXPECT_TRUE(input->OverlayToggled());
  // Both events fall into one frame. The release comes first so that the second press is a new
  // one, which switches the overlay back off.
  Key(SDL_SCANCODE_F1, false);
  Key(SDL_SCANCODE_F1, true);
  world.Frame();
  EXPECT_FALSE(input->OverlayToggled());
  Key(SDL_SCANCODE_ESCAPE, true);
  world.Frame();
  EXPECT_TRUE(input->QuitRequested());
}

TEST_F(SdlInputTest, HookThatTakesThePointerKeepsPressesFromTheGameButNotReleases) {
  bool overlayWantsPointer = true;
  // Returning true takes the event from the game. The lambda reads the flag by reference, so
  // changing the local between frames changes the answer without setting a new hook.
  input->SetEventHook([&](const void*) { return overlayWantsPointer; });
  Button(true, 10, 10);
  world.Frame();
  EXPECT_FALSE(world.engine.GetInput().GetMouseButtonDown(0));
  overlayWantsPointer = false;
  Button(true, 10, 10);
  world.Frame();
  overlayWantsPointer = true;
  Button(false, 10, 10);
  world.Frame();
  EXPECT_TRUE(world.engine.GetInput().GetMouseButtonUp(0)) << "a press the game saw is always released";
}

}  // namespace
}  // namespace pelorin::testing
