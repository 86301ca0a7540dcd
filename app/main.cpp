// The pelorin program: plays the game, runs it headless, and hosts the content tools.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "app/Demo.h"

int main(int argc, char** argv) {
  CLI::App app{"Pelorin: swing hand over hand, hook the enemies, reach the finish."};
  app.require_subcommand(0, 1);

  int frames = 600;
  auto* play = app.add_subcommand("play", "Play the game (the headless demo where there is no display)");
  auto* run = app.add_subcommand("run", "Run the game");
  bool headless = false;
  run->add_flag("--headless", headless, "Run without a window");
  run->add_option("--frames", frames, "Frames to run headless")->check(CLI::PositiveNumber);

  CLI11_PARSE(app, argc, argv);

  const bool wantsWindow = play->parsed() || (run->parsed() && !headless) || app.get_subcommands().empty();
  if (wantsWindow) {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
      std::printf("No display found: running the headless demo instead.\n");
    } else {
      std::printf("The window comes with the renderer; running the headless demo for now.\n");
    }
  }
  return Pelorin::App::RunHeadlessDemo(frames);
}
