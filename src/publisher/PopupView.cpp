/*
 * Hands the popup to the current ad presenter; the last argument, singleButton, is ignored.
 */
#include "publisher/PopupView.h"

#include "publisher/AdPresenter.h"

namespace pelorin::game {

void PopupView::Show(std::function<void()> callback, bool withCloseButton, const std::string& text, bool) {
  AdPresenter::Current().ShowPopup(text, withCloseButton, std::move(callback));
}

}  // namespace pelorin::game
