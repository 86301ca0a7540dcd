#include "publisher/FollowUsView.h"

#include "publisher/PublisherLinks.h"
#include "publisher/PublisherSettings.h"

void FollowUsView::Show() { PublisherLinks::Open(PublisherSettings::Instance().followUsUrl); }
