/*
 * Opens and closes the rating prompt, keeping its callback and root in statics because Show has no
 * instance to store them in. Both buttons end in OnCancel.
 */
#include "publisher/ReviewView.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Engine.h"
#include "publisher/VantoroUtils.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::ReviewView);

namespace pelorin::game {

void ReviewView::Show(std::function<void()> callback) {
  // Returns before the callback is stored, so a refused call leaves an earlier prompt's callback
  // in place.
  if (!VantoroUtils::FirstShowReview()) return;
  closeCallback = std::move(callback);
  engine::Entity& popup = engine::Instantiate(kTemplate);
  popup.GetTransform().SetLocalScale({1, 1, 1});
  s_popup = popup.GetComponent<engine::RectTransform>();
  VantoroUtils::AddReviewLog();
}

void ReviewView::OnGoReivew() {
  VantoroUtils::OpenReviewURL();
  OnCancel();
}

void ReviewView::OnCancel() {
  // Taken out first: a prompt closed twice before its end-of-frame destruction calls back once.
  std::function<void()> callback = std::move(closeCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  closeCallback = nullptr;
  if (callback) callback();
  // Hides at once, as destruction waits for the end of the frame.
  GetEntity().SetActive(false);
  if (s_popup) GetEngine().Destroy(s_popup->GetEntity());
}

}  // namespace pelorin::game
