/*
 * Routes the clicks of three buttons to the review page, the follow-us window and the privacy
 * page; SettingPopViewButton is registered here but gets no click handler.
 */
#include "publisher/PublisherPageButtons.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "publisher/FollowUsView.h"
#include "publisher/VantoroUtils.h"

PELORIN_REGISTER_COMPONENT(pelorin::game::FeedbackButton);
PELORIN_REGISTER_COMPONENT(pelorin::game::FollowUsButton);
PELORIN_REGISTER_COMPONENT(pelorin::game::PrivacyPolicyButton);
PELORIN_REGISTER_COMPONENT(pelorin::game::SettingPopViewButton);

namespace pelorin::game {

void FeedbackButton::OnClick() { VantoroUtils::OpenReviewURL(); }

void FollowUsButton::OnClick() { FollowUsView::Show(); }

void PrivacyPolicyButton::OnClick() {
  // Logged before the page is requested, so the line appears even when no link opens.
  engine::LogInfo(kClickedLine);
  VantoroUtils::OpenPrivacyURL();
}

}  // namespace pelorin::game
