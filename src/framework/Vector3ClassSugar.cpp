/*
 * Builds x/y/z accessors over a transform's world or local position and Euler angles. Each factory
 * hands Bind a getter and a setter, which Bind wraps in closures that resolve the transform again
 * on every read and write.
 */
#include "framework/Vector3ClassSugar.h"

namespace pelorin::game {

using engine::Transform;
using engine::Vector3;

Vector3ClassSugar::Vector3Class Vector3ClassSugar::Bind(Transform* transform, Vector3 (*get)(const Transform&),
                                                        void (*set)(Transform&, const Vector3&)) {
  engine::Ref<Transform> ref(transform);
  // A null transform fails here, not at the accessor's first use.
  if (!ref) throw MissingReference();
  // The closures keep the Ref, not the raw pointer, so an accessor that outlives its transform
  // throws MissingReference through Live.
  return Vector3Class([ref, get] { return get(*Live(ref)); }, [ref, set](const Vector3& v) { set(*Live(ref), v); });
}

// These lambdas capture nothing, which lets them convert to Bind's plain function pointers.
Vector3ClassSugar::Vector3Class Vector3ClassSugar::Position(Transform* t) {
  return Bind(
      t, [](const Transform& x) { return x.GetPosition(); }, [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}

Vector3ClassSugar::Vector3Class Vector3ClassSugar::LocalPosition(Transform* t) {
  return Bind(
      t, [](const Transform& x) { return x.GetLocalPosition(); },
      [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}

Vector3ClassSugar::Vector3Class Vector3ClassSugar::Euler(Transform* t) {
  return Bind(
      t, [](const Transform& x) { return x.GetEulerAngles(); },
      [](Transform& x, const Vector3& v) { x.SetEulerAngles(v); });
}

Vector3ClassSugar::Vector3Class Vector3ClassSugar::LocalEuler(Transform* t) {
  return Bind(
      t, [](const Transform& x) { return x.GetLocalEulerAngles(); },
      [](Transform& x, const Vector3& v) { x.SetLocalEulerAngles(v); });
}

}  // namespace pelorin::game
