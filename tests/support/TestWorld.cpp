#include "support/TestWorld.h"

namespace Pelorin::Testing {

TestWorld::TestWorld() { engine.GetLog().SetEcho(false); }

void TestWorld::RunFor(double seconds, float dt) {
  const double end = engine.GetTime().UnscaledTime() + seconds - 1e-9;
  while (engine.GetTime().UnscaledTime() < end) engine.RunFrame(dt);
}

void TestWorld::PressKey(Key key) {
  KeyDown(key);
  Frame();
  KeyUp(key);
}

}  // namespace Pelorin::Testing
