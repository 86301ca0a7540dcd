#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Pelorin {

class Puppet;

/// Sits on each muscle body of a puppet and hands the body's contacts to it. Added by Puppet::AddMuscle.
class PuppetMuscle final : public Component {
 public:
  explicit PuppetMuscle(Puppet& puppet);
  Puppet* GetPuppet() const;
  void OnContact(const Contact& contact) override;

 private:
  Ref<Puppet> _puppet;
};

}  // namespace Pelorin
