#pragma once
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "publisher/VantoroSingleBehaviour.h"

namespace pelorin::game {

/// The frame-rate overlay: frames counted over windows of `fpsMeasuringDelta` seconds of game time, the
/// last window's rate shown as "FPS: <rate>" in orange at the top of the screen, over everything else.
/// It shows 0 until the first window has passed. The first Instance() makes it.
class VTFpsManager : public VantoroSingleBehaviour<VTFpsManager> {
 public:
  static constexpr const char* kLabelPrefix = "FPS: ";

  /// Seconds of one measuring window.
  float fpsMeasuringDelta = 2.0f;
  /// Seconds in the current window.
  float timePassed = 0.0f;
  /// Frames in the current window.
  int m_FrameCount = 0;
  /// The last measured rate.
  float m_FPS = 0.0f;

  void Init() {}

  /// What the overlay shows now.
  std::string LabelText() const;
  /// The label drawn on the overlay's own canvas; made at the first draw.
  engine::Text* Label() const { return _label.Get(); }

  void OnStart() override;
  void OnFrameTick() override;
  /// Draws the label for this frame (after every frame tick, before the interface is built).
  void OnLateFrameTick() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<VTFpsManager>& t) {
    PELORIN_FIELD(t, fpsMeasuringDelta);
    PELORIN_FIELD(t, timePassed);
    PELORIN_FIELD(t, m_FrameCount);
    PELORIN_FIELD(t, m_FPS);
  }

 private:
  void MakeLabel();

  engine::Ref<engine::Entity> _overlay;
  engine::Ref<engine::Text> _label;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VTFpsManager, "VTFpsManager");
