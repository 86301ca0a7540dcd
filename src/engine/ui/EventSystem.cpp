#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiSystem.h"

namespace pelorin::engine {

namespace {

template <class H>
bool HasHandler(const Entity& e) {
  for (const auto& c : e.Components())
    if (c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

/// The entity itself or its nearest ancestor with an active handler of kind H.
template <class H>
Entity* FindHandler(Entity* from) {
  for (Transform* t = from ? &from->GetTransform() : nullptr; t; t = t->GetParent())
    if (HasHandler<H>(t->GetEntity())) return &t->GetEntity();
  return nullptr;
}

/// Calls every active handler of kind H on the entity. Handlers may destroy or disable anything, so the
/// list is taken first and each one re-checked before its call. One that throws is logged by the engine
/// and the others are still called.
template <class H, class F>
void Deliver(Entity* target, const char* callback, F&& call) {
  if (!target || !target->IsAlive()) return;
  std::vector<Ref<Component>> handlers;
  for (const auto& c : target->Components())
    if (c && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
  for (const auto& h : handlers)
    if (h && h->IsActiveAndEnabled())
      h->GetEngine().Dispatch(*h, callback, [&call, &h] { call(*dynamic_cast<H*>(h.Get())); });
}

std::vector<Ref<Entity>> ChainOf(Entity* e) {
  std::vector<Ref<Entity>> chain;
  for (Transform* t = e ? &e->GetTransform() : nullptr; t; t = t->GetParent()) chain.emplace_back(&t->GetEntity());
  return chain;
}

bool Contains(const std::vector<Ref<Entity>>& chain, const Ref<Entity>& e) {
  return std::find(chain.begin(), chain.end(), e) != chain.end();
}

}  // namespace

void EventSystem::Process(const Input& input, const UiSystem& ui) {
  PointerEventData data;
  data.position = input.PointerPosition();
  data.delta = data.position - _lastPosition;
  data.pressPosition = _pressPosition;
  _lastPosition = data.position;

  Ref<Graphic> top = ui.Raycast(data.position);
  Entity* hit = top ? &top->GetEntity() : nullptr;
  _hit = hit;
  data.hit = _hit;
  data.pressed = _pressed;

  UpdateHover(hit, data);
  // A touch lands where it lands: the jump to the press position is not a drag.
  const bool held = _pressing && !input.GetMouseButtonDown(0);
  if (input.GetMouseButtonDown(0)) Press(hit, data);
  if (held && data.delta != Vector2(0.0f) && _dragTarget)
    Deliver<IDragHandler>(_dragTarget.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
  if (input.GetMouseButtonUp(0) && _pressing) {
    // The press's own handlers may have changed what lies under the pointer.
    Ref<Graphic> now = ui.Raycast(data.position);
    Release(now ? &now->GetEntity() : nullptr, data);
  }
}

void EventSystem::UpdateHover(Entity* hit, const PointerEventData& data) {
  if (!_hoverChain.empty() && _hoverChain.front().Get() == hit) return;
  std::vector<Ref<Entity>> chain = ChainOf(hit);
  const std::vector<Ref<Entity>> old = std::exchange(_hoverChain, chain);
  // Leaving: the elements the pointer is no longer over, deepest first; then entering, deepest first.
  for (const auto& e : old)
    if (e && !Contains(chain, e))
      Deliver<IPointerExitHandler>(e.Get(), "OnPointerExit", [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  for (const auto& e : chain)
    if (e && !Contains(old, e))
      Deliver<IPointerEnterHandler>(e.Get(), "OnPointerEnter",
                                    [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(Entity* hit, PointerEventData& data) {
  _pressing = true;
  _pressPosition = data.position;
  data.pressPosition = data.position;
  _pressHit = hit;
  Entity* down = FindHandler<IPointerDownHandler>(hit);
  Entity* click = FindHandler<IPointerClickHandler>(hit);
  _pressed = down ? down : click;
  _clickTarget = click;
  _dragTarget = FindHandler<IDragHandler>(hit);
  _selected = _pressed;
  data.pressed = _pressed;
  Deliver<IPointerDownHandler>(down, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Release(Entity* hit, PointerEventData& data) {
  data.hit = hit;
  Entity* up = FindHandler<IPointerUpHandler>(_pressHit.Get());
  Deliver<IPointerUpHandler>(up, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // A click needs the release over the element that took the press.
  if (_clickTarget && FindHandler<IPointerClickHandler>(hit) == _clickTarget.Get())
    Deliver<IPointerClickHandler>(_clickTarget.Get(), "OnPointerClick",
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  _pressing = false;
  _pressHit.Reset();
  _pressed.Reset();
  _clickTarget.Reset();
  _dragTarget.Reset();
}

}  // namespace pelorin::engine
