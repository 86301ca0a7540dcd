#pragma once
#include <functional>
#include <string>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// A stand-in facade of the SDK: every call does nothing, and no callback is ever called.
class VantoroInterface : public engine::Component {
 public:
  static void ShowInterstitial(const std::function<void()>& callback);
  static void ShowRewardVideo(const std::function<void(bool)>& callback, const std::string& position);
  static void VantoroEvent(const std::string& sort, const std::string& type, const std::string& position);

  static void Reflect(engine::TypeBuilder<VantoroInterface>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VantoroInterface, "VantoroInterface");
