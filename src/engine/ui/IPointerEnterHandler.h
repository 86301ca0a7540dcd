#pragma once
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

/// Implemented by a component of an interface element to hear the pointer. The event goes to the
/// element under the pointer or, when it has no such handler, to its nearest ancestor that has one.
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  /// The pointer came over this element or one of its children.
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

}  // namespace pelorin::engine
