#include "app/Demo.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessLoop.h"

namespace Pelorin::App {

int RunHeadlessDemo(int frames) {
  Engine engine;
  HeadlessLoop loop(engine);
  const auto run = loop.Run(frames);
  std::printf("Ran %lld frames.\n", static_cast<long long>(run));
  return 0;
}

}  // namespace Pelorin::App
