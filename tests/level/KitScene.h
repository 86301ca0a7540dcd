#pragma once
// Helpers for the tests of the small behaviour components: an entity built inactive so that its
// component's fields are set before it is created, and rotation comparisons in degrees.
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Entity.h"
#include "support/TestWorld.h"
#include "support/Testing.h"

namespace pelorin::testing {

/// An entity with one component of class T, set up by `setup` before the entity wakes.
template <class T, class F>
T& AddAwake(TestWorld& world, const std::string& name, F&& setup, Entity* parent = nullptr) {
  Entity& e = parent ? world.Create(name, *parent) : world.Create(name);
  e.SetActive(false);
  T& component = e.AddComponent<T>();
  setup(component);
  e.SetActive(true);
  return component;
}

/// Degrees between two rotations, 0..180.
inline float DegreesBetween(const Quaternion& a, const Quaternion& b) {
  const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
  return glm::degrees(2.0f * std::acos(dot));
}

/// A turn of `degrees` about a unit axis.
inline Quaternion Turn(float degrees, const Vector3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

}  // namespace pelorin::testing
