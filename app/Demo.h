#pragma once

namespace Pelorin::App {

/// Builds the demo scene, runs it headless for `frames` frames and prints what happens. Returns the
/// program's exit status.
int RunHeadlessDemo(int frames);

}  // namespace Pelorin::App
