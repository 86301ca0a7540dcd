#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace pelorin::engine {

/// How a surface looks: a flat colour whose alpha below 1 makes it see-through (drawn after the solid
/// ones, back to front). Shared between renderers unless a renderer asks for its own instance.
class Material {
 public:
  Material() = default;
  explicit Material(Color color, std::string name = "Material") : _color(color), _name(std::move(name)) {}

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float GetAlpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool IsTransparent() const { return _color.a < 0.999f; }
  const std::string& GetName() const { return _name; }

 private:
  Color _color{1, 1, 1, 1};
  std::string _name = "Material";
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace pelorin::engine
