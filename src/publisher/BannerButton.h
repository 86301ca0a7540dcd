#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "publisher/VTButton.h"

namespace pelorin::game {

/// A test button that shows and hides the banner, starting hidden; its label says what a click does.
class BannerButton : public VTButton {
 public:
  void OnStart() override;
  void OnClick() override;

  static void Reflect(engine::TypeBuilder<BannerButton>& t) {
    t.Base<VTButton>();
    PELORIN_FIELD(t, show);
    PELORIN_FIELD(t, text);
  }

  /// Whether the banner is shown.
  bool show = false;
  /// The label, "Banner" or "HideBanner"; may be none.
  engine::Ref<engine::Text> text;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::BannerButton, "BannerButton");
