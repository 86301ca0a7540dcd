#include "engine/puppet/PuppetMuscle.h"

#include "engine/puppet/Puppet.h"

namespace Pelorin {

PuppetMuscle::PuppetMuscle(Puppet& puppet) : _puppet(&puppet) {}

void PuppetMuscle::Reflect(TypeBuilder<PuppetMuscle>& t) { t.Field("_puppet", &PuppetMuscle::_puppet); }

Puppet* PuppetMuscle::GetPuppet() const { return _puppet.Get(); }

void PuppetMuscle::OnContact(const Contact& contact) {
  if (Puppet* puppet = _puppet.Get()) puppet->OnMuscleContact(contact);
}

}  // namespace Pelorin

PELORIN_REGISTER_COMPONENT(Pelorin::PuppetMuscle);
