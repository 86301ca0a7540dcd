#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace Pelorin {

void Light::Reflect(TypeBuilder<Light>& t) {
  t.Field("_color", &Light::_color).Field("_intensity", &Light::_intensity).Field("_shadows", &Light::_shadows);
  t.Field("_shadowStrength", &Light::_shadowStrength).Field("_shadowDistance", &Light::_shadowDistance);
}

Vector3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

}  // namespace Pelorin

PELORIN_REGISTER_COMPONENT(Pelorin::Light);
