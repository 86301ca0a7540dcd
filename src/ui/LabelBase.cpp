/*
 * Builds a label's text from a prefix and the subclass's GetText(), and decides on each frame tick
 * whether a redraw is due.
 */
#include "ui/LabelBase.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelorin::game {

namespace {
double GameNow() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? engine->GetTime().Now(true) : 0.0;
}
}  // namespace

void LabelBase::Redraw() {
  if (!_label) return;
  _text.assign(_preText);
  _text += GetText();
  if (_text != _label->GetText()) _label->SetText(_text);
}

void LabelBase::OnStart() {
  if (!_label) engine::LogError(kNoLabel + GetEntity().GetName() + "!");
  Redraw();
  _nextRedraw = GameNow() + StartRate();
}

void LabelBase::OnFrameTick() {
  const float rate = UpdateRate();
  if (rate < 0.0f) {
    Redraw();
    return;
  }
  if (rate == 0.0f) return;
  const double now = GameNow();
  if (now < _nextRedraw) return;
  Redraw();
  // One redraw per tick however long the frame was; the schedule keeps its phase.
  _nextRedraw += rate;
  // At a rate of 0.25 and a redraw due at 1.00, a tick at 1.10 sets the next to 1.25; a tick at
  // 1.60 finds 1.25 already past and sets 1.85.
  if (_nextRedraw <= now) _nextRedraw = now + rate;
}

}  // namespace pelorin::game
