#include "engine/replay/InputRecorder.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace pelorin::engine {

InputRecorder::InputRecorder(StateHash hash) : _hash(std::move(hash)) { _recording.parts = _hash.Names(); }

std::string InputRecorder::Divergence::Describe() const {
  std::string parts;
  for (const std::string& w : what) parts += (parts.empty() ? "" : ", ") + w;
  return "frame " + std::to_string(frame) + ": " + parts + (what.size() == 1 ? " differs" : " differ");
}

void InputRecorder::OnStage(FrameStage stage, Engine& engine) {
  const std::int64_t frame = engine.GetTime().FrameCount();
  if (stage == FrameStage::Input) {
    // Frames are kept by number from 0: a frame the recorder did not see from its start is not recorded.
    if (frame != static_cast<std::int64_t>(_recording.frames.size())) return;
    const Input& input = engine.GetInput();
    if (frame == 0) {
      _recording.scene = engine.ActiveScene().GetName();
      // The screen the first scene was loaded on, when the caller noted it; a window sets its own size in
      // the first frame, which is then a change of frame 0.
      if (_recording.screen == Vector2(0.0f)) _recording.screen = input.ScreenSize();
      _lastScreen = _recording.screen;
    }
    RecordedFrame& f = _recording.frames.emplace_back();
    f.frameTime = engine.GetTime().UnscaledDeltaTime();
    f.events = input.FrameEvents();
    if (input.ScreenSize() != _lastScreen) f.screen = _lastScreen = input.ScreenSize();
    return;
  }
  if (stage != FrameStage::EndOfFrame) return;
  if (frame + 1 != static_cast<std::int64_t>(_recording.frames.size())) return;
  _recording.frames.back().hashes = _hash.Compute(engine);
  if (_expected && !_divergence) Compare(frame);
}

void InputRecorder::Compare(std::int64_t frame) {
  Divergence d{frame, {}};
  const auto index = static_cast<std::size_t>(frame);
  if (index >= _expected->frames.size()) {
    d.what.push_back("the frame count (the recording ends before this frame)");
    _divergence = std::move(d);
    return;
  }
  const RecordedFrame& want = _expected->frames[index];
  const RecordedFrame& got = _recording.frames[index];
  if (got.frameTime != want.frameTime) d.what.push_back("frame time");
  if (got.events != want.events) d.what.push_back("input events");
  if (index == 0) _expectedScreen = _expected->screen;
  if (want.screen) _expectedScreen = *want.screen;
  if (_lastScreen != _expectedScreen) d.what.push_back("screen");
  // Parts by name, so a recording with parts this build lacks (or the other way round) says which.
  const auto& names = _hash.Names();
  for (std::size_t p = 0; p < names.size(); ++p) {
    const auto at = std::find(_expected->parts.begin(), _expected->parts.end(), names[p]);
    if (at == _expected->parts.end()) continue;
    if (got.hashes[p] != want.hashes[static_cast<std::size_t>(at - _expected->parts.begin())])
      d.what.push_back(names[p]);
  }
  if (!d.what.empty()) _divergence = std::move(d);
}

}  // namespace pelorin::engine
