#pragma once
#include "engine/assets/Reflection.h"
#include "engine/cable/Cable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

namespace pelorin::game {

/// Draws a cable with the line renderer on its own entity, after every frame's ticks and tweens: taut
/// segments straight, slack ones sagging. A cable that holds nothing at one end draws nothing there.
/// With `_heldEnd` set, the line's last segment is drawn to that transform instead of the cable's last
/// hold, so a cable held by a figure's hand leaves the hand it is drawn in.
class CableLine : public engine::Behaviour {
 public:
  void OnLateFrameTick() override;

  static void Reflect(engine::TypeBuilder<CableLine>& t);

  /// The cable to draw; the cable on this entity when left empty.
  engine::Ref<engine::Cable> _cable;
  /// Points drawn along each segment, its two ends included (at least 2).
  int _pointsPerSegment = 12;
  /// Where the drawn line ends instead of the cable's last hold; none to draw the cable as it is.
  engine::Ref<engine::Transform> _heldEnd;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::CableLine, "Player.CableLine");
