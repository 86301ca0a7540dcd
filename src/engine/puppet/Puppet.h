#pragma once
#include <vector>

#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contact.h"
#include "engine/puppet/PuppetState.h"

namespace pelorin::engine {

class Rigidbody;
class Transform;

/// Drives a ragdoll (rigidbodies tied by joints) towards an animated pose. Each muscle pairs a ragdoll
/// body with the transform of the animated skeleton it follows; the animated skeleton hangs under the
/// animated root, which a walking character moves.
///
/// In Puppet the muscles match their targets each physics step (by velocity, so they still collide and
/// feel hits). A contact on a muscle whose impulse reaches `knockOutImpulse` unpins it: the ragdoll goes
/// limp. Once every muscle has moved slower than `stillSpeed` for `getUpDelay` seconds, and only if
/// getting up is allowed, the animated root is brought to where the ragdoll lies and the puppet passes
/// through GetUp (pinning back in over `getUpDuration` seconds) to Puppet. Every change of state is
/// raised through OnStateChanged, the first Puppet included (at start).
class Puppet final : public Behaviour {
 public:
  /// Adds a muscle: `body` follows `target`. The first muscle is the root one (the hips).
  void AddMuscle(Rigidbody& body, Transform& target);
  std::size_t MuscleCount() const { return _muscles.size(); }

  /// The root of the animated skeleton: what a walking character moves.
  Transform* GetAnimatedRoot() const { return _animatedRoot.Get(); }
  void SetAnimatedRoot(Transform* root);

  PuppetState GetState() const { return _state; }
  /// Changes the state now (raising OnStateChanged); the same state again changes nothing.
  void SetState(PuppetState state);
  /// Whether an unpinned puppet may get up by itself.
  bool GetCanGetUp() const { return _canGetUp; }
  void SetCanGetUp(bool can) { _canGetUp = can; }

  /// Impulse of a single hit that unpins the puppet, newton seconds.
  float knockOutImpulse = 15.0f;
  /// How long the ragdoll must lie still before it gets up, seconds.
  float getUpDelay = 2.0f;
  /// How long pinning back in takes, seconds.
  float getUpDuration = 1.0f;
  /// Below this speed a muscle counts as still, world units per second.
  float stillSpeed = 0.25f;

  /// Raised with the new state after every change.
  Event<PuppetState> OnStateChanged;

  /// A muscle was touched (called by the muscle's PuppetMuscle).
  void OnMuscleContact(const Contact& contact);

  /// Muscles written in a file get their contact forwarding here.
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsTick() override;

  static void Reflect(TypeBuilder<Puppet>& t);

 private:
  struct Muscle {
    /// The ragdoll body.
    Ref<Rigidbody> body;
    /// The bone of the animated skeleton it follows.
    Ref<Transform> target;
    static void Reflect(TypeBuilder<Muscle>& t);
  };
  /// Makes sure the body's contacts reach this puppet.
  void ForwardContacts(Rigidbody& body);
  void Drive(float weight, float dt);
  bool IsStill() const;
  bool IsMuscle(const Rigidbody* body) const;

  /// The first is the root one (the hips).
  std::vector<Muscle> _muscles;
  Ref<Transform> _animatedRoot;
  PuppetState _state = PuppetState::Puppet;
  bool _canGetUp = true;
  float _stillTime = 0.0f;
  float _getUpTime = 0.0f;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::Puppet, "Pelorin.Puppet");
