#pragma once
#include <functional>

#include "engine/core/Failure.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace pelorin::game {

/// One component of a live vector at a time: x, y and z read the vector; writing one reads it, replaces
/// that component and writes the whole vector back.
class Vector3ClassSugar {
 public:
  /// A missing target: the failure names the argument, "target".
  class MissingReference : public engine::Failure {
   public:
    MissingReference() : engine::Failure("target") {}
  };

  class Vector3Class {
   public:
    Vector3Class(std::function<engine::Vector3()> get, std::function<void(const engine::Vector3&)> set)
        : getter(std::move(get)), setter(std::move(set)) {}
    float x() const { return getter().x; }
    float y() const { return getter().y; }
    float z() const { return getter().z; }
    void x(float v) { Write(0, v); }
    void y(float v) { Write(1, v); }
    void z(float v) { Write(2, v); }

    std::function<engine::Vector3()> getter;
    std::function<void(const engine::Vector3&)> setter;

   private:
    void Write(int axis, float v) {
      engine::Vector3 value = getter();
      value[axis] = v;
      setter(value);
    }
  };

  static Vector3Class Position(engine::Transform* transform);
  static Vector3Class LocalPosition(engine::Transform* transform);
  static Vector3Class Euler(engine::Transform* transform);
  static Vector3Class LocalEuler(engine::Transform* transform);
  /// Any body with GetVelocity / SetVelocity (the physics layer's rigidbody).
  template <class Body>
  static Vector3Class Velocity(Body* body) {
    engine::Ref<Body> ref(body);
    if (!ref) throw MissingReference();
    return Vector3Class([ref] { return Live(ref)->GetVelocity(); },
                        [ref](const engine::Vector3& v) { Live(ref)->SetVelocity(v); });
  }

 private:
  template <class T>
  static T* Live(const engine::Ref<T>& ref) {
    if (!ref) throw MissingReference();
    return ref.Get();
  }
  static Vector3Class Bind(engine::Transform* transform, engine::Vector3 (*get)(const engine::Transform&),
                           void (*set)(engine::Transform&, const engine::Vector3&));
};

}  // namespace pelorin::game
