#pragma once
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace pelorin::engine {

class Input;
class UiSystem;

/// Turns the primary pointer into interface events: enter and exit as it moves over elements, down,
/// up, click and drag for presses. Each event goes to the topmost element under the pointer or, when
/// that has no handler of the kind, to its nearest ancestor with one.
class EventSystem {
 public:
  /// Runs this frame's events from the applied input, ray casting through `ui`'s last layout.
  void Process(const Input& input, const UiSystem& ui);

  /// Whether the pointer was over an interface element (a raycast target) when events last ran.
  bool IsPointerOverElement() const { return static_cast<bool>(_hit); }
  /// The topmost element under the pointer, as of the last Process.
  const Ref<Entity>& GetHovered() const { return _hit; }
  /// The element that took the press under way, or empty.
  const Ref<Entity>& GetPressed() const { return _pressed; }
  /// The element that took the last press (cleared by a press on nothing).
  const Ref<Entity>& GetSelected() const { return _selected; }
  void SetSelected(Ref<Entity> entity) { _selected = std::move(entity); }

 private:
  void UpdateHover(Entity* hit, const PointerEventData& data);
  void Press(Entity* hit, PointerEventData& data);
  void Release(Entity* hit, PointerEventData& data);

  Ref<Entity> _hit;
  std::vector<Ref<Entity>> _hoverChain;
  bool _pressing = false;
  Vector2 _pressPosition{0.0f};
  Vector2 _lastPosition{0.0f};
  Ref<Entity> _pressHit;
  Ref<Entity> _pressed;
  Ref<Entity> _clickTarget;
  Ref<Entity> _dragTarget;
  Ref<Entity> _selected;
};

}  // namespace pelorin::engine
