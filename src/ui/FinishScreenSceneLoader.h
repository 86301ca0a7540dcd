#pragma once
#include "engine/assets/Reflection.h"
#include "engine/routine/Routine.h"
#include "ui/ButtonListener.h"

namespace pelorin::game {

/// A finish window's way on: fires once per scene, on a click of its button or, unless `_isButton`, on a
/// release of the pointer anywhere on the screen, and then loads what its subclass says. After the
/// player has claimed the level reward the first trigger is let pass (as a rule the release of the claim
/// tap itself), so the claim's own flow is not cut short by the tap that started it.
class FinishScreenSceneLoader : public ButtonListener {
 public:
  /// Each frame tick: without `_isButton`, a release of the primary pointer is a click.
  void OnFrameTick() override;

  /// Looks at the scene's active claim button and loads, or lets this one trigger pass after a claim.
  /// Completes in the frame it starts.
  engine::Routine SceneReload();

  static void Reflect(engine::TypeBuilder<FinishScreenSceneLoader>& t) {
    t.Base<ButtonListener>();
    PELORIN_FIELD(t, _isButton);
  }

  /// False: a release of the pointer anywhere on the screen fires the loader too.
  bool _isButton = false;

 protected:
  /// Fires once: a loader that has fired ignores every later trigger.
  void OnClick() override;
  /// Loads the scene that comes after the finish window.
  virtual void LoadScene() = 0;
  /// Set when the loader has fired; cleared once only, on the trigger let pass after a claim.
  bool Was() const { return _was; }

 private:
  bool _was = false;
  /// The one trigger after a claim has been let pass.
  bool _isClaimClickMissed = false;
};

}  // namespace pelorin::game
