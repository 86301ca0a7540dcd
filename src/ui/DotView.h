#pragma once
#include <cstdint>
#include <vector>

#include "core/TrackableValue.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "framework/SmartScript.h"
#include "ui/Dot.h"

namespace pelorin::game {

/// A row of dots showing a small count: the first `count` dots filled, the rest empty. A subclass
/// names the value; while the view is enabled it redraws on every change of it.
class DotView : public SmartScript {
 public:
  static constexpr const char* kNoValue = "DotView: no value to show on ";

  /// Fills the first `count` dots (at most as many as there are) and empties the others.
  void Redraw(std::int32_t count);

  /// Takes the active dots of its hierarchy, in hierarchy order, and follows the value.
  void OnEnable() override;
  void OnDisable() override;

  static void Reflect(engine::TypeBuilder<DotView>& t) { PELORIN_FIELD(t, _dots); }

  /// The dots found when the view was last enabled.
  std::vector<engine::Ref<Dot>> _dots;

 protected:
  /// The number of filled dots; it must outlive the view's enabled span. None is logged and nothing is
  /// drawn.
  virtual TrackableValue<std::int32_t>* Trackable() = 0;

 private:
  TrackableValue<std::int32_t>* _followed = nullptr;
};

}  // namespace pelorin::game
