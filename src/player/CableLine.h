#pragma once
#include "engine/assets/Reflection.h"
#include "engine/cable/Cable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"

namespace Player {

/// Draws a cable with the line renderer on its own entity, after every frame's ticks and tweens: taut
/// segments straight, slack ones sagging. A cable that holds nothing at one end draws nothing there.
class CableLine : public Pelorin::Behaviour {
 public:
  void OnLateFrameTick() override;

  static void Reflect(Pelorin::TypeBuilder<CableLine>& t);

  /// The cable to draw; the cable on this entity when left empty.
  Pelorin::Ref<Pelorin::Cable> _cable;
  /// Points drawn along each segment, its two ends included (at least 2).
  int _pointsPerSegment = 12;
};

}  // namespace Player
