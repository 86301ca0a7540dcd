/*
 * Feeds recorded input into the engine's Input during PollInput, choosing the recorded frame by
 * the engine's own frame count.
 */
#include "engine/replay/InputReplayer.h"

#include "engine/core/Engine.h"

namespace pelorin::engine {

float InputReplayer::FrameTime(std::int64_t frame) const {
  const auto& frames = _recording->frames;
  if (frames.empty()) return 1.0f / 60.0f;
  // Clamped before the cast: -1 as an unsigned index would be huge and give the last frame's time,
  // not the first's.
  const auto index = static_cast<std::size_t>(std::max<std::int64_t>(frame, 0));
  return index < frames.size() ? frames[index].frameTime : frames.back().frameTime;
}

void InputReplayer::OnStage(FrameStage stage, Engine& engine) {
  if (stage != FrameStage::PollInput) return;
  const std::int64_t frame = engine.GetTime().FrameCount();
  // Past the recording's end nothing is queued.
  if (frame < 0 || frame >= FrameCount()) return;
  const RecordedFrame& f = _recording->frames[static_cast<std::size_t>(frame)];
  Input& input = engine.GetInput();
  if (f.screen) input.SetScreenSize(*f.screen);
  for (const InputEvent& e : f.events) input.Queue(e);
}

}  // namespace pelorin::engine
