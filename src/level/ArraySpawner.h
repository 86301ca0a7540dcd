#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumNames.h"
#include "engine/assets/Reflection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/SmartScript.h"

namespace pelorin::game {

/// The settings of the editor's layout tool that lays templates out in a grid. It does nothing in play;
/// the fields are kept so that files round-trip.
class ArraySpawner : public SmartScript {
 public:
  /// How the tool counts the cells by itself.
  enum class AutoCountMode : std::int32_t { None = 0, X = 1, XZ = 2 };

  static void Reflect(engine::TypeBuilder<ArraySpawner>& t) {
    PELORIN_FIELD(t, _count);
    PELORIN_FIELD(t, _step);
    PELORIN_FIELD(t, _prefabs);
    PELORIN_FIELD(t, _shuffle);
    PELORIN_FIELD(t, _rebuildOnStart);
    PELORIN_FIELD(t, _folder);
    PELORIN_FIELD(t, _fromMiddle);
    PELORIN_FIELD(t, _autoCountMode);
    PELORIN_FIELD(t, _showGizmo);
    PELORIN_FIELD(t, _replayOnRebuild);
  }

  /// Cells along x, y and z.
  engine::Vector3 _count{1.0f};
  /// Distance between cells, world units.
  float _step = 1.0f;
  std::vector<engine::TemplateRef> _prefabs;
  bool _shuffle = true;
  bool _rebuildOnStart = false;
  /// Where the laid-out clones go.
  engine::Ref<engine::Transform> _folder;
  bool _fromMiddle = false;
  AutoCountMode _autoCountMode = AutoCountMode::None;
  bool _showGizmo = true;
  bool _replayOnRebuild = false;
};

}  // namespace pelorin::game

PELORIN_ENUM_NAMES(pelorin::game::ArraySpawner::AutoCountMode, "Qorra.ArraySpawner.AutoCountMode",
                   {{"None", 0}, {"X", 1}, {"XZ", 2}});
PELORIN_CONTENT_NAME(pelorin::game::ArraySpawner, "Qorra.ArraySpawner");
