/*
 * Runs the engine in whole frames, either until a duration has passed or for a key press whose
 * release stays queued for the caller's next frame.
 */
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

TestWorld::TestWorld() { engine.GetLog().SetEcho(false); }

void TestWorld::RunFor(double seconds, float dt) {
  // The 1e-9 keeps rounding in the summed frame times from costing an extra frame.
  const double end = engine.GetTime().UnscaledTime() + seconds - 1e-9;
  while (engine.GetTime().UnscaledTime() < end) engine.RunFrame(dt);
}

void TestWorld::PressKey(Key key) {
  KeyDown(key);
  Frame();
  KeyUp(key);
}

}  // namespace pelorin::testing
