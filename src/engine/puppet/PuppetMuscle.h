#pragma once
#include "engine/assets/Reflection.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pelorin::engine {

class Puppet;

/// Sits on each muscle body of a puppet and hands the body's contacts to it. Added by Puppet::AddMuscle.
class PuppetMuscle final : public Component {
 public:
  /// Files and copies make it empty and fill in the puppet.
  PuppetMuscle() = default;
  explicit PuppetMuscle(Puppet& puppet);
  Puppet* GetPuppet() const;
  void OnContact(const Contact& contact) override;

  static void Reflect(TypeBuilder<PuppetMuscle>& t);

 private:
  /// The puppet the contacts go to.
  Ref<Puppet> _puppet;
};

}  // namespace pelorin::engine

PELORIN_CONTENT_NAME(pelorin::engine::PuppetMuscle, "Pelorin.PuppetMuscle");
