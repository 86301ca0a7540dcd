#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "publisher/VTButton.h"
#include "publisher/VantoroAdManager.h"

namespace pelorin::game {

/// Opens the publisher's rating page.
class FeedbackButton : public VTButton {
 public:
  void OnClick() override;
  static void Reflect(engine::TypeBuilder<FeedbackButton>& t) { t.Base<VTButton>(); }
};

/// Opens the publisher's follow-us window.
class FollowUsButton : public VTButton {
 public:
  void OnClick() override;
  static void Reflect(engine::TypeBuilder<FollowUsButton>& t) { t.Base<VTButton>(); }
};

/// Opens the privacy policy.
class PrivacyPolicyButton : public VTButton {
 public:
  static constexpr const char* kClickedLine = "Privacy button clicked";
  void OnClick() override;
  static void Reflect(engine::TypeBuilder<PrivacyPolicyButton>& t) { t.Base<VTButton>(); }
};

/// The settings popup's button; it holds the SDK's ad bridge for the popup and does nothing itself.
class SettingPopViewButton : public VTButton {
 public:
  engine::Ref<VantoroAdManager> _currAdSigle;

  void test() {}
  void success() {}

  static void Reflect(engine::TypeBuilder<SettingPopViewButton>& t) {
    t.Base<VTButton>();
    PELORIN_FIELD(t, _currAdSigle);
  }
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::FeedbackButton, "FeedbackButton");
PELORIN_CONTENT_NAME(pelorin::game::FollowUsButton, "FollowUsButton");
PELORIN_CONTENT_NAME(pelorin::game::PrivacyPolicyButton, "PrivacyPolicyButton");
PELORIN_CONTENT_NAME(pelorin::game::SettingPopViewButton, "SettingPopViewButton");
