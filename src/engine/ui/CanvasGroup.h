#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::engine {

/// Fades, locks or lets clicks pass through a whole subtree of interface elements at once.
class CanvasGroup : public Behaviour {
 public:
  /// Multiplies the alpha of every graphic below, nested groups multiplying further. 0..1.
  float GetAlpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  /// While false, buttons and sliders below take no input.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool on) { _interactable = on; }
  /// While false, the pointer ray passes through the graphics below.
  bool IsBlockingRaycasts() const { return _blocksRaycasts; }
  void SetBlockingRaycasts(bool on) { _blocksRaycasts = on; }

  /// Whether the groups on this entity and its ancestors all let the subtree be used.
  static bool IsInteractableAt(const Entity& entity);

  static void Reflect(TypeBuilder<CanvasGroup>& t);

 private:
  /// 0..1.
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::CanvasGroup, "Pelorin.CanvasGroup");
