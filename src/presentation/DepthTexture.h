#pragma once
#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Before its first frame tick, makes the camera on its entity keep a depth texture.
class DepthTexture : public SmartScript {
 public:
  void OnStart() override;

 private:
  engine::Ref<engine::Camera> cam;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::DepthTexture, "DepthTexture");
