/*
 * Keeps the rating prompt's count in the preferences and opens the review and privacy pages from
 * the publisher settings.
 */
#include "publisher/VantoroUtils.h"

#include "engine/store/Stores.h"
#include "publisher/PublisherLinks.h"
#include "publisher/PublisherSettings.h"

namespace pelorin::game {

bool VantoroUtils::FirstShowReview() { return engine::Stores::Current().GetPreferences().GetInt(kReviewLogKey) == 0; }

void VantoroUtils::AddReviewLog() {
  engine::Preferences& preferences = engine::Stores::Current().GetPreferences();
  // The first call raises the count from 0 to 1, after which FirstShowReview() returns false.
  preferences.SetInt(kReviewLogKey, preferences.GetInt(kReviewLogKey) + 1);
}

void VantoroUtils::OpenReviewURL() { PublisherLinks::Open(PublisherSettings::Instance().reviewUrl); }

void VantoroUtils::OpenPrivacyURL() { PublisherLinks::Open(PublisherSettings::Instance().privacyUrl); }

}  // namespace pelorin::game
