#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace pelorin::engine {

/// Draws a mesh at its entity's transform with a material.
///
/// The material is shared by default; GetMaterial() gives this renderer its own copy on first call
/// (as a colour fade of one enemy needs) and returns that copy from then on.
///
/// Files describe it by `_primitive` and `_color`: validating the file gives the renderer that
/// primitive's mesh and a material of that colour. A renderer made in code or copied from a live one
/// that has no mesh or material yet gets them from the description when it is created.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveType primitive, Color color = Color(1, 1, 1, 1));

  bool IsEnabled() const override { return _enabled; }
  /// A disabled renderer draws nothing and hears OnDisable.
  void SetEnabled(bool enabled);

  const MeshPtr& GetMesh() const { return _mesh; }
  void SetMesh(MeshPtr mesh) { _mesh = std::move(mesh); }
  void SetPrimitive(PrimitiveType primitive);

  /// The material as assigned, possibly shared with other renderers.
  const MaterialPtr& GetSharedMaterial() const { return _material; }
  void SetSharedMaterial(MaterialPtr material);
  /// This renderer's own material, copied from the shared one on first use.
  Material& GetMaterial();
  bool HasOwnMaterial() const { return _ownMaterial; }

  /// Builds the mesh and the material from `_primitive` and `_color`, as written in the file.
  void OnValidate() override;
  /// Fills a missing mesh or material from the description (copies of live renderers).
  void OnCreate() override;

  /// Whether it darkens what lies behind it from the light.
  bool _castShadows = true;
  /// Whether shadows of others darken it.
  bool _receiveShadows = true;

  static void Reflect(TypeBuilder<MeshRenderer>& t);

 private:
  void BuildFromDescription();

  /// The shape drawn; None leaves the mesh to code.
  PrimitiveType _primitive = PrimitiveType::None;
  /// The material's colour, 0..1 per channel (alpha below 1 is see-through).
  Color _color{1, 1, 1, 1};
  bool _enabled = true;
  bool _ownMaterial = false;
  MeshPtr _mesh;
  MaterialPtr _material;
};

}  // namespace pelorin::engine

PELORIN_ENUM_NAMES(pelorin::engine::PrimitiveType, "Pelorin.PrimitiveType",
                   {{"None", -1}, {"Box", 0}, {"Sphere", 1}, {"Capsule", 2}, {"Cylinder", 3}, {"Plane", 4}});

PELORIN_CONTENT_NAME(pelorin::engine::MeshRenderer, "Pelorin.MeshRenderer");
