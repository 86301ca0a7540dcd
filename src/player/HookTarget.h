#pragma once
#include "engine/assets/Reflection.h"
#include "framework/SmartScript.h"
#include "player/HookTargetType.h"

namespace pelorin::game {

/// Marks what the grappling hook can be fired at, and what kind of target it is. A hook target always
/// lies on the hook-target layer (GameplaySettings.HookTargetLayerID) with its whole subtree: it moves
/// itself there when it is created and when its file is loaded, so the hand's ray casts and obstruction
/// test can rely on that layer.
class HookTarget : public SmartScript {
 public:
  HookTargetType Type() const { return _type; }

  void OnCreate() override;
  void OnValidate() override;

  static void Reflect(engine::TypeBuilder<HookTarget>& t);

  /// The kind of target, set in the templates.
  HookTargetType _type = HookTargetType::None;

 private:
  void MoveToHookTargetLayer();
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::HookTarget, "Player.HookTarget");
