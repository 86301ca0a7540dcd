#include "engine/cable/RopeConstraint.h"

namespace pelorin::engine {

namespace {
// Share of a stretch corrected per step; stiffer than Bullet's joint default, ropes should not stretch.
constexpr btScalar kCorrection = 0.6f;
}  // namespace

RopeConstraint::RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB,
                               btScalar length)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b), _pivotA(pivotA), _pivotB(pivotB), _length(length) {}

void RopeConstraint::getInfo1(btConstraintInfo1* info) {
  info->m_numConstraintRows = 1;
  info->nub = 5;
}

void RopeConstraint::getInfo2(btConstraintInfo2* info) {
  const btTransform& ta = m_rbA.getCenterOfMassTransform();
  const btTransform& tb = m_rbB.getCenterOfMassTransform();
  const btVector3 worldA = ta * _pivotA, worldB = tb * _pivotB;
  const btVector3 armA = worldA - ta.getOrigin(), armB = worldB - tb.getOrigin();
  btVector3 along = worldB - worldA;
  const btScalar distance = along.length();
  along = distance > SIMD_EPSILON ? along / distance : btVector3(0, 1, 0);

  // The row's velocity is how fast the ends close; a positive impulse pulls A towards B and B towards A.
  info->m_J1linearAxis[0] = along.x();
  info->m_J1linearAxis[1] = along.y();
  info->m_J1linearAxis[2] = along.z();
  const btVector3 angularA = armA.cross(along);
  info->m_J1angularAxis[0] = angularA.x();
  info->m_J1angularAxis[1] = angularA.y();
  info->m_J1angularAxis[2] = angularA.z();
  info->m_J2linearAxis[0] = -along.x();
  info->m_J2linearAxis[1] = -along.y();
  info->m_J2linearAxis[2] = -along.z();
  const btVector3 angularB = -armB.cross(along);
  info->m_J2angularAxis[0] = angularB.x();
  info->m_J2angularAxis[1] = angularB.y();
  info->m_J2angularAxis[2] = angularB.z();

  const btScalar stretch = distance - _length;
  // Taut: close the stretch over a few steps. Slack: allow parting at up to the rate that uses the slack
  // in exactly this step.
  info->m_constraintError[0] = info->fps * (stretch > 0 ? kCorrection * stretch : stretch);
  info->m_lowerLimit[0] = 0;
  info->m_upperLimit[0] = SIMD_INFINITY;
}

}  // namespace pelorin::engine
