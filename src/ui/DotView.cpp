/*
 * Gathers the child dots on enabling, subscribes to the value its subclass supplies and draws it
 * at once; disabling unsubscribes from that same value.
 */
#include "ui/DotView.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace pelorin::game {

void DotView::OnEnable() {
  _dots.clear();
  for (Dot* dot : ChildrenGets<Dot>()) _dots.emplace_back(dot);
  _followed = Trackable();
  if (!_followed) {
    engine::LogError(kNoValue + GetEntity().GetName() + "!");
    return;
  }
  _followed->Changed.Add(this, &DotView::Redraw);
  Redraw(_followed->Value());
}

void DotView::OnDisable() {
  if (_followed) _followed->Changed.Remove(this, &DotView::Redraw);
  _followed = nullptr;
}

void DotView::Redraw(std::int32_t count) {
  // Every dot is emptied first, so one that stays filled is switched off and on again.
  for (const engine::Ref<Dot>& dot : _dots)
    if (dot) dot->IsFilled(false);
  // With 3 dots, a count of 5 fills 3 and a count of -1 fills none.
  const auto filled =
      static_cast<std::size_t>(std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(_dots.size())));
  for (std::size_t i = 0; i < filled; ++i)
    if (_dots[i]) _dots[i]->IsFilled(true);
}

}  // namespace pelorin::game
