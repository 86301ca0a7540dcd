/*
 * Forwards the contacts of a muscle body to the puppet its reference points to, and drops a
 * contact when that reference yields no puppet.
 */
#include "engine/puppet/PuppetMuscle.h"

#include "engine/puppet/Puppet.h"

namespace pelorin::engine {

PuppetMuscle::PuppetMuscle(Puppet& puppet) : _puppet(&puppet) {}

void PuppetMuscle::Reflect(TypeBuilder<PuppetMuscle>& t) { PELORIN_FIELD(t, _puppet); }

Puppet* PuppetMuscle::GetPuppet() const { return _puppet.Get(); }

void PuppetMuscle::OnContact(const Contact& contact) {
  if (Puppet* puppet = _puppet.Get()) puppet->OnMuscleContact(contact);
}

}  // namespace pelorin::engine

PELORIN_REGISTER_COMPONENT(pelorin::engine::PuppetMuscle);
