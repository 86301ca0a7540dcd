#pragma once
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Marks the entity whose rigidbody's speed drives the camera zoom; one a scene.
class VelocityToZoomTrackingTarget : public SmartScript {};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VelocityToZoomTrackingTarget, "VelocityToZoomTrackingTarget");
