#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/SmartScript.h"
#include "presentation/FXCamera.h"

namespace pelorin::game {

/// The entry point for screen effects: plays a type on the first effect camera of the scene that has it.
class FXCameraHub : public SmartScript {
 public:
  static constexpr const char* kNoCamera = "There is no camera which supports type: ";

  /// Fails with kNoCamera followed by the type's name when no camera plays the type (after looking for
  /// cameras anew), and as FXCamera::PlayFX does.
  engine::Routine PlayFX(const FXRenderTextureTypeRef& type);

  /// Collects the scene's effect cameras.
  void OnEnable() override;

 private:
  void Collect();
  FXCamera* CameraFor(const FXRenderTextureTypeRef& type) const;

  std::vector<engine::Ref<FXCamera>> _cameras;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FXCameraHub, "FXCameraHub");
