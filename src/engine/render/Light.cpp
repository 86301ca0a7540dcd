/*
 * Lists the sun's fields for reflection and takes its direction from the entity's transform,
 * normalised so that only the orientation counts, not the vector's length.
 */
#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace pelorin::engine {

void Light::Reflect(TypeBuilder<Light>& t) {
  PELORIN_FIELD(t, _color);
  PELORIN_FIELD(t, _intensity);
  PELORIN_FIELD(t, _shadows);
  PELORIN_FIELD(t, _shadowStrength);
  PELORIN_FIELD(t, _shadowDistance);
}

Vector3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::Light);
