#pragma once
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace pelorin::engine {

/// Clones a template, or a live entity with its subtree, into the running engine: the clone goes under
/// `parent` (in its scene) or to the root of the active scene. Names, layers, tags, activity, local poses,
/// enabled switches and every reflected field are copied; references that point inside the original
/// point inside the clone, references outside it are kept. The clone is put together held, then (for
/// templates) OnValidate runs, then it is released: OnCreate/OnEnable run before this returns.
/// A template that doesn't exist is a Failure ("Template '<name>' not found"); a wrong one a ContentFailure.
Entity& Instantiate(const std::string& templateName, Transform* parent = nullptr);
Entity& Instantiate(const TemplateRef& templateRef, Transform* parent = nullptr);
Entity& Instantiate(const Entity& original, Transform* parent = nullptr);

/// The same, with the clone's root placed at a world position and rotation.
Entity& Instantiate(const std::string& templateName, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);
Entity& Instantiate(const TemplateRef& templateRef, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);
Entity& Instantiate(const Entity& original, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);

}  // namespace pelorin::engine
