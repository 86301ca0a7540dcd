#pragma once
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

/// Implemented by a component of an interface element to hear the pointer. The event goes to the
/// element under the pointer or, when it has no such handler, to its nearest ancestor that has one.
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  /// The pointer left this element and all its children.
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

}  // namespace pelorin::engine
