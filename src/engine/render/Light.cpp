#include "engine/render/Light.h"

#include "engine/core/Transform.h"

namespace Pelorin {

Vector3 Light::Direction() const { return glm::normalize(GetTransform().Forward()); }

}  // namespace Pelorin
