#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace pelorin::engine {

class Graphic;

/// The standard button: raises Clicked when the pointer goes down and up over it, and tints its target
/// graphic for its state (normal, highlighted under the pointer, pressed, disabled).
class Button : public Behaviour,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public IPointerEnterHandler,
               public IPointerExitHandler {
 public:
  /// Raised on each click while the button is interactable.
  Event<>& Clicked() { return _clicked; }
  /// The calls a designer wired to a click; raised right after Clicked.
  PersistentEvent<>& OnClick() { return _onClick; }

  /// Its own switch; canvas groups above can also lock it.
  bool IsInteractable() const;
  void SetInteractable(bool on) { _interactable = on; }

  /// The graphic tinted; the first graphic on the button's entity unless set.
  const Ref<Graphic>& GetTargetGraphic() const { return _target; }
  void SetTargetGraphic(Ref<Graphic> graphic) { _target = std::move(graphic); }

  /// Tints per state, multiplied into the target's colour.
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  /// Seconds of real time a tint change takes; 0 switches at once.
  float fadeDuration = 0.1f;

  bool IsPressed() const { return _pressed; }
  bool IsHovered() const { return _hovered; }
  /// The tint the current state asks for.
  Color TargetTint() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrameTick() override;

  static void Reflect(TypeBuilder<Button>& t);
  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerClick(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 private:
  void ApplyTint(bool instant);

  Event<> _clicked;
  PersistentEvent<> _onClick;
  Ref<Graphic> _target;
  bool _interactable = true;
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Button, "Pelorin.Button");
