#pragma once
#include "engine/assets/Range.h"
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Kills its entity a drawn time after it is enabled (through its health when it has one). A lifetime
/// of (0, 0) means forever. Once scheduled, the kill is not called off, not even by disabling.
class Lifetimer : public SmartScript {
 public:
  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<Lifetimer>& t) { PELORIN_FIELD(t, lifetime); }

  /// Seconds the entity lives after being enabled, drawn uniformly; (0, 0) never kills.
  engine::FloatRange lifetime{1.0f, 1.0f};

 protected:
  /// The lifetime drawn at the last enabling, seconds.
  float CalculatedLifetime() const { return _calculatedLifetime; }
  /// Whether a kill was scheduled (the lifetime is not (0, 0)).
  bool IsMortal() const { return !(lifetime.min == 0.0f && lifetime.max == 0.0f); }

 private:
  float _calculatedLifetime = 0.0f;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::Lifetimer, "Qorra.Common.Lifetimer");
