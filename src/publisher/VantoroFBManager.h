#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"

namespace pelorin::game {

/// Starts the social network's SDK and hands the game's time to it: while the SDK covers the game the
/// time scale is 0, and 1 again when it gives the game back. Nothing in the game calls Init().
class VantoroFBManager : public engine::Component {
 public:
  static constexpr const char* kAlreadyExists =
      "A VantoroFBManager object already exists in this scene - you should never have more than one per scene!";
  static constexpr const char* kInitFailed = "Failed to Initialize the Facebook SDK";

  /// The manager: the one remembered, else one found in the scene (with a warning line), else a new one on
  /// an entity "VantoroFBManager" that survives scene loads.
  static VantoroFBManager& Instance();

  /// Activates the app when the SDK is up already, else starts it.
  void Init();
  /// The SDK finished starting: activates the app, or logs that it failed.
  void InitCallback();
  /// The SDK shows (true) or covers (false) the game.
  void OnHideUnity(bool isGameShown);

  static void Reflect(engine::TypeBuilder<VantoroFBManager>&) {}
};

}  // namespace pelorin::game

PELORIN_CONTENT_NAME(pelorin::game::VantoroFBManager, "VantoroFBManager");
