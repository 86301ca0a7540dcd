/*
 * Show opens the followUsUrl setting through PublisherLinks, reading it anew at each call.
 */
#include "publisher/FollowUsView.h"

#include "publisher/PublisherLinks.h"
#include "publisher/PublisherSettings.h"

namespace pelorin::game {

void FollowUsView::Show() { PublisherLinks::Open(PublisherSettings::Instance().followUsUrl); }

}  // namespace pelorin::game
