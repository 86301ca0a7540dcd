#pragma once
#include <memory>
#include <vector>

#include "engine/cable/CableLink.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsStepListener.h"

namespace pelorin::engine {

class RopeConstraint;
class Rigidbody;

/// A rope through an ordered list of links. Each pair of consecutive links is a segment: an inextensible,
/// pull-only limit on the distance between the two held points, solved by the physics world together
/// with the contacts.
///
/// Rebuild takes the link list as it stands: every segment's length becomes the distance between its
/// ends now plus the slack of its two links. Each step, a segment's length then grows by the spawn speed
/// of its first link (and, for the last segment, of its last link too) times the step, and never falls
/// below zero. Solve enforces the lengths at once, outside the step.
class Cable final : public Component, public PhysicsStepListener {
 public:
  Cable();
  ~Cable() override;

  const std::vector<CableLink>& Links() const { return _links; }
  /// Replaces the links; takes effect at Rebuild.
  void SetLinks(std::vector<CableLink> links);
  /// A copy of link `index`; fails with std::out_of_range past the end (an empty cable has no link 0).
  CableLink GetLink(std::size_t index) const;
  /// Writes link `index` (std::out_of_range past the end); takes effect at Rebuild.
  void SetLink(std::size_t index, const CableLink& link);

  /// Rebuilds the segments from the links and the bodies' current places.
  void Rebuild();
  /// Pulls every stretched segment back to its length now, by moving the free ends and removing the
  /// speed at which they part.
  void Solve();

  std::size_t SegmentCount() const { return _segments.size(); }
  /// Rest length of a segment, world units (0 past the end).
  float GetRestLength(std::size_t segment) const;
  /// Distance between a segment's ends now, world units; 0 when an end holds nothing.
  float GetDistance(std::size_t segment) const;
  /// Whether a segment pulls now (both ends hold something and one of them can move).
  bool IsSegmentActive(std::size_t segment) const;

  /// The cable as a line to draw: each segment straight when taut and sagging under gravity when slack,
  /// `pointsPerSegment` points each, ends included; segments without both ends are left out.
  std::vector<Vector3> GetPoints(int pointsPerSegment = 12) const;

  static void Reflect(TypeBuilder<Cable>& t);

  void OnEnable() override;
  void OnDisable() override;
  void BeforePhysicsStep(float dt) override;
  void OnBodyLeaving(btRigidBody& body) override;

 private:
  struct End {
    Rigidbody* body = nullptr;
    Vector3 point{0.0f};
  };
  struct Segment {
    float restLength = 0.0f;
    std::unique_ptr<RopeConstraint> constraint;
    Ref<Rigidbody> bodyA, bodyB;
    Ref<CableBody> holderA, holderB;
  };
  bool ResolveEnd(std::size_t link, End& end) const;
  void DropConstraint(Segment& segment);
  void UpdateConstraint(Segment& segment, const End& a, const End& b, std::size_t index);

  std::vector<CableLink> _links;
  std::vector<Segment> _segments;
  /// Enabled while an end could not hold yet (its body enters the world later in the same load):
  /// the first step measures the lengths again, unless the cable was rebuilt in between.
  bool _rebuildAtStep = false;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Cable, "Pelorin.Cable");
