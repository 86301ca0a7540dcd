// The pelorin program: plays the game, runs it headless, and hosts the content tools.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/Demo.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Resources.h"
#include "engine/core/Engine.h"
#include "engine/platform/OffscreenRenderer.h"
#include "engine/platform/WindowedLoop.h"
#include "engine/render/RenderShowcase.h"

int main(int argc, char** argv) {
  CLI::App app{"Pelorin: swing hand over hand, hook the enemies, reach the finish."};
  app.require_subcommand(0, 1);

  int frames = 600;
  int width = 540;
  int height = 960;
  std::string screenshot;
  auto* play = app.add_subcommand("play", "Play the game (the headless demo where there is no display)");
  auto* run = app.add_subcommand("run", "Run the game");
  bool headless = false;
  run->add_flag("--headless", headless, "Run without a window");
  run->add_option("--frames", frames, "Frames to run headless")->check(CLI::PositiveNumber);
  for (CLI::App* command : {play, run}) {
    command->add_option("--screenshot", screenshot, "Write the last frame to this PNG file");
    command->add_option("--width", width, "Screen width in pixels (window points)")->check(CLI::Range(16, 8192));
    command->add_option("--height", height, "Screen height in pixels (window points)")->check(CLI::Range(16, 8192));
  }

  auto* check = app.add_subcommand("check", "Load every scene, template and data asset of the build and report every problem");

  CLI11_PARSE(app, argc, argv);

  if (check->parsed()) {
    if (!std::getenv("PELORIN_RESOURCES")) Pelorin::SetResourceRoot(PELORIN_RESOURCES_DIR);
    return Pelorin::RunContentCheck(std::cout);
  }

  // The scene the rendered runs show. TODO(lead): the demo scene of app/Demo.cpp, once it has one.
  auto buildScene = [](Pelorin::Engine& engine) { Pelorin::BuildRenderShowcase(engine); };

  const bool wantsWindow = play->parsed() || (run->parsed() && !headless) || app.get_subcommands().empty();
  if (wantsWindow) {
    if (Pelorin::HasDisplay()) {
      Pelorin::Engine engine;
      buildScene(engine);
      Pelorin::WindowOptions window;
      window.width = width;
      window.height = height;
      window.screenshot = screenshot;
      const int status = Pelorin::RunWindowed(engine, window);
      if (status == 0) return 0;
      std::printf("The window did not open: running the headless demo instead.\n");
    } else {
      std::printf("No display found: running the headless demo instead.\n");
    }
    if (screenshot.empty()) screenshot = "pelorin-headless.png";
  }
  if (screenshot.empty()) return Pelorin::App::RunHeadlessDemo(frames);

  Pelorin::Engine engine;
  buildScene(engine);
  Pelorin::OffscreenOptions offscreen;
  offscreen.frames = frames;
  offscreen.width = width;
  offscreen.height = height;
  offscreen.screenshot = screenshot;
  return Pelorin::RunOffscreen(engine, offscreen);
}
