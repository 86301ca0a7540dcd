#pragma once
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace Pelorin {

/// Draws a mesh at its entity's transform with a material.
///
/// The material is shared by default; GetMaterial() gives this renderer its own copy on first call
/// (as a colour fade of one enemy needs) and returns that copy from then on.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveType primitive, Color color = Color(1, 1, 1, 1));

  bool IsEnabled() const override { return _enabled; }
  /// A disabled renderer draws nothing and hears OnDisable.
  void SetEnabled(bool enabled);

  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
  void SetPrimitive(PrimitiveType primitive) { _mesh = Mesh::Primitive(primitive); }

  /// The material as assigned, possibly shared with other renderers.
  const MaterialPtr& GetSharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialPtr material);
  /// This renderer's own material, copied from the shared one on first use.
  Material& GetMaterial();
  bool HasOwnMaterial() const { return _ownMaterial; }

  /// Whether it darkens what lies behind it from the light.
  bool _castShadows = true;
  /// Whether shadows of others darken it.
  bool _receiveShadows = true;

 private:
  bool _enabled = true;
  bool _ownMaterial = false;
  MeshPtr _mesh;
  MaterialPtr _material;
};

}  // namespace Pelorin
