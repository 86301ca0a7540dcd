#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// A bar whose filled image shows Calculate() each frame tick (the image clamps it to 0..1).
class FillBarBase : public SmartScript {
 public:
  void OnFrameTick() override;

  /// The fill amount to show this frame.
  virtual float Calculate() = 0;

  static void Reflect(engine::TypeBuilder<FillBarBase>& t) { PELORIN_FIELD(t, _image); }

  /// The filled image; without one the bar does nothing.
  engine::Ref<engine::Image> _image;
};

}  // namespace pelorin::game
