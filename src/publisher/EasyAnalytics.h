#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A marker scenes may carry; it does nothing.
class EasyAnalytics : public SmartScript {
 public:
  static void Reflect(engine::TypeBuilder<EasyAnalytics>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::EasyAnalytics, "Qorra.EasyAnalytics");
