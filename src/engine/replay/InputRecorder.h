#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"
#include "engine/replay/Recording.h"
#include "engine/replay/StateHash.h"

namespace pelorin::engine {

/// Records a run frame by frame: the frame time, the input events the frame applied (whatever source
/// queued them: a window, a script, an autoplayer), the screen's size when it changed, and at the end of
/// the frame the state hash. Add it before the first frame; it records from frame 0.
///
/// Given the recording of an earlier run (Expect), it also compares each frame with that run's as it
/// ends, and keeps the first frame that differs and what differs in it: the frame time, the input
/// events, the screen, or the parts of the state hash.
class InputRecorder : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::Observer; }

  explicit InputRecorder(StateHash hash = {});

  /// The recording so far. Its header (content, seed, stores, window) is the caller's to fill; the scene
  /// and the parts are filled here, and the screen too unless the caller noted it before the first scene
  /// loaded.
  Recording& GetRecording() { return _recording; }
  const StateHash& Hash() const { return _hash; }

  /// Compares every frame from now on with `expected`'s.
  void Expect(std::shared_ptr<const Recording> expected) { _expected = std::move(expected); }

  struct Divergence {
    std::int64_t frame = 0;
    /// What differs: "frame time", "input events", "screen", or the names of state hash parts.
    std::vector<std::string> what;
    /// "frame 12: the state differs in bodies, entities".
    std::string Describe() const;
  };
  /// The first frame that differs from the expected recording; none while all matched.
  const std::optional<Divergence>& FirstDivergence() const { return _divergence; }

  void OnStage(FrameStage stage, Engine& engine) override;

 private:
  void Compare(std::int64_t frame);

  StateHash _hash;
  Recording _recording;
  Vector2 _lastScreen{0.0f};
  std::shared_ptr<const Recording> _expected;
  /// The screen the expected run had in the frame compared last.
  Vector2 _expectedScreen{0.0f};
  std::optional<Divergence> _divergence;
};

}  // namespace pelorin::engine
