#pragma once
#include <string>

namespace pelorin::game {

/// Where a rewarded video was asked for, shown and rewarded.
struct VantoroVideoPlace {
  VantoroVideoPlace(std::string clickPlace, std::string showPlace, std::string rewardPlace)
      : ClickPlace(std::move(clickPlace)), ShowPlace(std::move(showPlace)), RewardPlace(std::move(rewardPlace)) {}
  std::string ClickPlace;
  std::string ShowPlace;
  std::string RewardPlace;
};

}  // namespace pelorin::game
