/*
 * Ties a renderer's description, `_primitive` and `_color`, to the mesh and material it draws
 * with. OnValidate rebuilds both from the description, while OnCreate only fills what is missing.
 * `_ownMaterial` records whether the material is a private copy; assigning or rebuilding a
 * material clears it, so the next GetMaterial() copies again.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace pelorin::engine {

MeshRenderer::MeshRenderer(PrimitiveType primitive, Color color)
    : _primitive(primitive),
      _color(color),
      _mesh(Mesh::Primitive(primitive)),
      _material(std::make_shared<Material>(color)) {}

void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& t) {
  PELORIN_FIELD(t, _enabled);
  PELORIN_FIELD(t, _primitive);
  PELORIN_FIELD(t, _color);
  PELORIN_FIELD(t, _castShadows);
  PELORIN_FIELD(t, _receiveShadows);
}

// Leaves the material alone; None or an unknown kind clears the mesh.
void MeshRenderer::SetPrimitive(PrimitiveType primitive) {
  _primitive = primitive;
  _mesh = Mesh::Primitive(primitive);
}

void MeshRenderer::OnValidate() {
  if (_primitive != PrimitiveType::None && !Mesh::Primitive(_primitive))
    LogError("MeshRenderer " + GetName() + ": no primitive " + std::to_string(static_cast<int>(_primitive)));
  // The file is the description: whatever the renderer held before gives way to it.
  _mesh = Mesh::Primitive(_primitive);
  _material = std::make_shared<Material>(_color);
  _ownMaterial = false;
}

void MeshRenderer::OnCreate() {
  // With None nothing is filled in, neither mesh nor material.
  if (_primitive == PrimitiveType::None) return;
  if (!_mesh) _mesh = Mesh::Primitive(_primitive);
  if (!_material) _material = std::make_shared<Material>(_color);
}

void MeshRenderer::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  GetEngine().RefreshComponent(*this);
}

// A null material leaves `_color` at its last value.
void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  // Kept in the description too, so a saved or copied renderer has the colour it shows.
  if (material) _color = material->GetColor();
  _material = std::move(material);
  _ownMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
  if (!_ownMaterial) {
    // Copies the values into a new object, so other renderers holding the old one don't see later
    // edits. With no material set, the copy starts from the white default.
    _material = std::make_shared<Material>(_material ? *_material : Material());
    _ownMaterial = true;
  }
  return *_material;
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::MeshRenderer);
