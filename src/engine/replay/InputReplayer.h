#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/EngineModule.h"
#include "engine/replay/Recording.h"

namespace pelorin::engine {

/// Plays a recording's input back: in each frame the events that frame applied when it was recorded,
/// and the screen's size when it changed. The run must start as the recorded one did (the seed, the
/// stores, the scene, the screen: see Recording) and run each frame for the recorded frame time
/// (FrameTime); no other input source should run beside it.
class InputReplayer : public EngineModule {
 public:
  ModuleOrder Order() const override { return ModuleOrder::InputSource; }
  explicit InputReplayer(std::shared_ptr<const Recording> recording) : _recording(std::move(recording)) {}

  /// How long frame `frame` lasted when it was recorded; past the end, the last frame's time.
  float FrameTime(std::int64_t frame) const;
  std::int64_t FrameCount() const { return static_cast<std::int64_t>(_recording->frames.size()); }

  void OnStage(FrameStage stage, Engine& engine) override;

 private:
  std::shared_ptr<const Recording> _recording;
};

}  // namespace pelorin::engine
