#pragma once
#include <cstdint>

#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// Shows a number of its direct children, counted from the first child or from the last.
class NumericSiblingActivator : public SmartScript {
 public:
  /// Clamps the count to [0, children], hides every direct child, then shows that many of them.
  void ActiveChildrenCount(std::int32_t count);

  static void Reflect(engine::TypeBuilder<NumericSiblingActivator>& t) {
    PELORIN_FIELD(t, _isFromTopToBottom);
    t.Method("ActiveChildrenCount", &NumericSiblingActivator::ActiveChildrenCount);
  }

  /// Count from the first child; otherwise from the last.
  bool _isFromTopToBottom = false;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::NumericSiblingActivator, "NumericSiblingActivator");
