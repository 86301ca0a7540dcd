#pragma once
#include <vector>

#include "engine/assets/ContentProblem.h"

namespace pelorin::app {
using namespace pelorin::engine;

/// The settings assets held against the rest of the content and against the units of their fields,
/// which reading each file alone can't see: every one-per-class settings class has its asset; the
/// levels the core settings name are scenes of build.json (each level scene, and the levels replayed
/// after the last one); every counted win pays; the flying coins fly and can be seen; the haptic
/// strengths are vibrations the device can play.
class SettingsCheck {
 public:
  /// A content check pass. An asset whose file already has a problem is passed over: it is reported.
  static void Run(std::vector<ContentProblem>& problems);
};

}  // namespace pelorin::app
