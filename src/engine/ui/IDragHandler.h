#pragma once
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

/// Implemented by a component of an interface element to follow a pointer that went down on it.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// The pointer that went down on this element moved while held; once per frame in which it moved.
  virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace pelorin::engine
