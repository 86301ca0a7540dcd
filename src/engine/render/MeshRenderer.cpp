#include "engine/render/MeshRenderer.h"

#include "engine/core/Engine.h"

namespace Pelorin {

MeshRenderer::MeshRenderer(PrimitiveType primitive, Color color)
    : _mesh(Mesh::Primitive(primitive)), _material(std::make_shared<Material>(color)) {}

void MeshRenderer::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  GetEngine().RefreshComponent(*this);
}

void MeshRenderer::SetSharedMaterial(MaterialPtr material) {
  _material = std::move(material);
  _ownMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
  if (!_ownMaterial) {
    _material = std::make_shared<Material>(_material ? *_material : Material());
    _ownMaterial = true;
  }
  return *_material;
}

}  // namespace Pelorin
