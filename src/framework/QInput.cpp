/*
 * Answers pointer and direction-key questions from the running engine's input, and turns swipes
 * and held keys into direction vectors. The direction-key methods pass an arrow key and its letter
 * twin to KeyQuery, and both arrow-key vector methods build their result in FromHeldKeys. Nothing
 * is stored between calls, so an answer holds only for the moment of asking. The swipe methods
 * need no engine: they work out an angle first and then sort it into a band.
 */
#include "framework/QInput.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"
#include "framework/MathSugar.h"

namespace pelorin::game {
namespace {

using engine::Key;

// Null when no engine is running, so callers test it before use. The pointer leads into the
// engine, so it is fetched for each query and not kept.
const engine::Input* CurrentInput() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? &engine->GetInput() : nullptr;
}

enum class Query { Down, Held, Up };

// The two keys count separately: pressing A while Left Arrow is already held reports a new press,
// and letting go of one reports a release while the other stays down.
bool KeyQuery(Query query, Key a, Key b) {
  const engine::Input* input = CurrentInput();
  if (!input) return false;
  switch (query) {
    case Query::Down:
      return input->GetKeyDown(a) || input->GetKeyDown(b);
    case Query::Held:
      return input->GetKey(a) || input->GetKey(b);
    case Query::Up:
      return input->GetKeyUp(a) || input->GetKeyUp(b);
  }
  return false;
}

// The result is not normalised: Right and Up together give (1, 0, 1) in 3D, about 1.41 long, so a
// diagonal is longer than a single direction.
engine::Vector3 FromHeldKeys(bool is3d) {
  engine::Vector3 v(0.0f);
  if (QInput::IsRightPressing()) v.x = 1.0f;
  else if (QInput::IsLeftPressing()) v.x = -1.0f;
  float vertical = 0.0f;
  if (QInput::IsDownPressing()) vertical = -1.0f;
  else if (QInput::IsUpPressing()) vertical = 1.0f;
  (is3d ? v.z : v.y) = vertical;
  return v;
}

}  // namespace

engine::Vector2 QInput::MousePosition() {
  const engine::Input* input = CurrentInput();
  return input ? input->PointerPosition() : engine::Vector2(0.0f);
}

bool QInput::IsMousePressed() {
  const engine::Input* input = CurrentInput();
  return input && input->GetMouseButtonDown(0);
}
bool QInput::IsMousePressing() {
  const engine::Input* input = CurrentInput();
  return input && input->GetMouseButton(0);
}
bool QInput::IsMouseReleased() {
  const engine::Input* input = CurrentInput();
  return input && input->GetMouseButtonUp(0);
}

bool QInput::IsLeftPressed() { return KeyQuery(Query::Down, Key::LeftArrow, Key::A); }
bool QInput::IsLeftPressing() { return KeyQuery(Query::Held, Key::LeftArrow, Key::A); }
bool QInput::IsLeftReleased() { return KeyQuery(Query::Up, Key::LeftArrow, Key::A); }
bool QInput::IsRightPressed() { return KeyQuery(Query::Down, Key::RightArrow, Key::D); }
bool QInput::IsRightPressing() { return KeyQuery(Query::Held, Key::RightArrow, Key::D); }
bool QInput::IsRightReleased() { return KeyQuery(Query::Up, Key::RightArrow, Key::D); }
bool QInput::IsUpPressed() { return KeyQuery(Query::Down, Key::UpArrow, Key::W); }
bool QInput::IsUpPressing() { return KeyQuery(Query::Held, Key::UpArrow, Key::W); }
bool QInput::IsUpReleased() { return KeyQuery(Query::Up, Key::UpArrow, Key::W); }
bool QInput::IsDownPressed() { return KeyQuery(Query::Down, Key::DownArrow, Key::S); }
bool QInput::IsDownPressing() { return KeyQuery(Query::Held, Key::DownArrow, Key::S); }
bool QInput::IsDownReleased() { return KeyQuery(Query::Up, Key::DownArrow, Key::S); }

bool QInput::IsMouseOverEntity() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return false;
  // Only a scene with an interface has an interface system; without one nothing can be under the pointer.
  const engine::UiSystem* ui = engine->GetModule<engine::UiSystem>();
  return ui && ui->Events().IsPointerOverElement();
}

float QInput::GetAngleFromSwipe(engine::Vector2 swipe) {
  // Angle360 runs counter-clockwise, so subtracting from 360 reverses the sense: a swipe to the
  // right, (1, 0), measures 270 and becomes 90.
  return 360.0f - MathSugar::Angle360(engine::Vector2(0.0f, 1.0f), swipe);
}

engine::Vector2 QInput::GetDirectionVectorFromSwipe(engine::Vector2 swipe, float offset) {
  const float a = GetAngleFromSwipe(swipe);
  // The bands overlap at their bounds; the first that holds wins. The last band stops at 314, not 315,
  // as it always has, so angles just short of straight up fall through to no direction.
  if (MathSugar::Between(a, offset - 45.0f, offset + 45.0f)) return {0.0f, -1.0f};
  // With offset 0 a swipe to the right, at 90, lands here and gives (-1, 0), while exactly 45 was
  // already taken by the band above.
  if (MathSugar::Between(a, offset + 45.0f, offset + 135.0f)) return {-1.0f, 0.0f};
  if (MathSugar::Between(a, offset + 135.0f, offset + 225.0f)) return {0.0f, 1.0f};
  if (MathSugar::Between(a, offset + 225.0f, offset + 314.0f)) return {1.0f, 0.0f};
  return {0.0f, 0.0f};
}

engine::Vector3 QInput::GetDirectionVectorFromArrowKeys(engine::Vector3, bool is3d) { return FromHeldKeys(is3d); }

engine::Vector3 QInput::GetDirectionVectorFromArrowKeys(engine::Vector2, const std::function<void()>& left,
                                                        const std::function<void()>& right,
                                                        const std::function<void()>& up,
                                                        const std::function<void()>& down, bool is3d) {
  // The vector is fixed before the actions run, so they cannot change it. With Left and Right both
  // held, both actions are called although x is +1.
  const engine::Vector3 v = FromHeldKeys(is3d);
  if (left && IsLeftPressing()) left();
  if (right && IsRightPressing()) right();
  if (up && IsUpPressing()) up();
  if (down && IsDownPressing()) down();
  return v;
}

}  // namespace pelorin::game
