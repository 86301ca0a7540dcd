#pragma once
#include <functional>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace pelorin::game {

/// The rating prompt. Show() opens it from the template "Vantoro/ReviewView" when the SDK says it may
/// be shown (once per installation in this core) and records that it was; its rate and close buttons
/// call OnGoReivew() and OnCancel(). Nothing in the game opens it.
class ReviewView : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Vantoro/ReviewView";

  /// Opens the prompt, remembering `callback` for its closing; does nothing (and never calls it) when
  /// the prompt may not be shown. A second Show before the first prompt is closed replaces both.
  static void Show(std::function<void()> callback);
  /// The rate button: opens the rating page, then closes as OnCancel does.
  void OnGoReivew();
  /// The close button: calls the remembered callback once, hides this entity and destroys the prompt.
  void OnCancel();

  static void Reflect(engine::TypeBuilder<ReviewView>& t) {
    t.Method("OnGoReivew", &ReviewView::OnGoReivew);
    t.Method("OnCancel", &ReviewView::OnCancel);
  }

  /// The open prompt's root, or none.
  static inline engine::Ref<engine::RectTransform> s_popup;
  /// What the prompt calls when it closes.
  static inline std::function<void()> closeCallback;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::ReviewView, "ReviewView");
