#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/SmartScript.h"
#include "ui/UIEvent.h"

namespace pelorin::game {

/// A press or hover animation of the QButton on its own entity: Positive plays when the button is
/// pressed (Click) or entered (Hover), Negative when it is released or left.
///
/// The listeners are added each time the component is enabled and never removed, so enabling it twice
/// plays each animation twice per event. Without a QButton on the entity nothing is heard.
class UIAnim : public SmartScript {
 public:
  /// Both event kinds need a QButton to hear.
  bool IsButtonRequired() const { return eventType == UIEvent::Click || eventType == UIEvent::Hover; }

  virtual void Positive() = 0;
  virtual void Negative() = 0;

  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<UIAnim>& t) {
    PELORIN_FIELD(t, eventType);
    PELORIN_FIELD(t, duration);
  }

  UIEvent eventType = UIEvent::Click;
  /// Seconds each tween takes.
  float duration = 0.2f;

 protected:
  /// Every T of the entity and its descendants, inactive ones too, depth first: what a target list
  /// left empty in a file stands for.
  template <class T>
  static std::vector<engine::Ref<T>> HierarchyOf(const engine::Entity& root) {
    std::vector<engine::Ref<T>> found;
    AppendHierarchy(root, found);
    return found;
  }

 private:
  template <class T>
  static void AppendHierarchy(const engine::Entity& e, std::vector<engine::Ref<T>>& found) {
    for (T* c : e.GetComponents<T>()) found.emplace_back(c);
    for (engine::Transform* child : e.GetTransform().Children()) AppendHierarchy(child->GetEntity(), found);
  }
};

}  // namespace pelorin::game
