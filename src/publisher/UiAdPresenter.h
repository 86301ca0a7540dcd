#pragma once
#include "publisher/AdPresenter.h"

namespace pelorin::game {

/// Shows the publisher core's placeholders with the interface system: a full-screen card with a label for
/// ads, a centred panel with the text and an OK button for popups. Used in windowed play.
class UiAdPresenter : public AdPresenter {
 public:
  void ShowFullScreen(const std::string& label, float seconds, std::function<void()> done) override;
  void ShowPopup(const std::string& text, bool withCloseButton, std::function<void()> closed) override;
};

}  // namespace pelorin::game
