#pragma once
#include <map>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A keyed registry of running tweens and routines: running a new one under an id stops the old one
/// first, so a repeated effect never runs twice at once. Entries stay for the component's life.
class RoutineResolver : public SmartScript {
 public:
  /// Pauses and kills (without completing) the tween under `id`, then registers this one and plays it.
  void Run(engine::TweenRef tween, const std::string& id);
  /// Stops the routine under `id`, then registers this one (the caller has started it).
  void Run(engine::Routine routine, const std::string& id);

  /// The registered tween, or null.
  engine::TweenRef GetTween(const std::string& id) const;
  /// The registered routine, or an empty handle.
  engine::Routine GetRoutine(const std::string& id) const;
  /// A tween is registered under `id` and playing.
  bool IsTweenPlaying(const std::string& id) const;
  /// Pauses and kills the registered tween; its entry stays.
  void StopTween(const std::string& id);
  /// Stops the registered routine; its entry stays.
  void StopRoutine(const std::string& id);

 private:
  std::map<std::string, engine::TweenRef> _tweens;
  std::map<std::string, engine::Routine> _routines;
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::RoutineResolver, "Qorra.RoutineResolver");
