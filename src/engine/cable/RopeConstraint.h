#pragma once
// Internal to the cable sources (it includes Bullet): include it only from .cpp files.
#include <btBulletDynamicsCommon.h>

namespace pelorin::engine {

/// An inextensible, pull-only distance limit between a point of one body and a point of another (or a
/// fixed point): one row in Bullet's solver, solved together with the contacts. While the rope is
/// slack the row lets the ends part only as fast as closes the slack in one step, so it never
/// overshoots; once taut it pulls, never pushes.
class RopeConstraint final : public btTypedConstraint {
 public:
  RopeConstraint(btRigidBody& a, btRigidBody& b, const btVector3& pivotA, const btVector3& pivotB, btScalar length);

  /// Pivots in each body's local frame.
  void SetPivots(const btVector3& pivotA, const btVector3& pivotB) {
    _pivotA = pivotA;
    _pivotB = pivotB;
  }
  void SetLength(btScalar length) { _length = length; }
  btScalar GetLength() const { return _length; }

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

 private:
  btVector3 _pivotA, _pivotB;
  btScalar _length;
};

}  // namespace pelorin::engine
