#pragma once

#include "platform/scene/component.h"

namespace vx {

namespace physics_detail {
struct Body;
class Scene;
}  // namespace physics_detail

/// How a push is measured: a force acts through the next step and is weighed against the mass, an impulse acts at
/// once; the last two ignore the mass.
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

/// Lets physics move its object: gravity, forces and contacts. The solid colliders on its object and below it,
/// down to the next body, form its shape. A kinematic body stops simulating and follows its transform instead.
class RigidBody : public Component {
public:
    explicit RigidBody(float mass = 1) : mass_(mass) {}

    float mass() const { return mass_; }  ///< kilograms
    void setMass(float mass);
    Vec3 velocity() const;  ///< units a second
    void setVelocity(Vec3 velocity);
    Vec3 angularVelocity() const;  ///< radians a second about each world axis
    void setAngularVelocity(Vec3 velocity);

    bool kinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool usesGravity() const { return usesGravity_; }
    void setUsesGravity(bool uses);
    /// Contacts and torques no longer turn it.
    bool rotationFrozen() const { return rotationFrozen_; }
    void setRotationFrozen(bool frozen);
    /// Where its weight acts, in the object's own space; low for cars, so that they keep their wheels down.
    Vec3 centreOfMass() const { return centreOfMass_; }
    void setCentreOfMass(Vec3 local);
    /// The share of velocity lost each second to the air, from 0.
    void setDrag(float linear, float angular = 0.05f);

    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

private:
    friend class Physics;
    friend class physics_detail::Scene;

    void onEnabled() override;
    void onDisabled() override;
    /// Holds the motion the body has now, so that it goes on from it once it is rebuilt or enabled again.
    void keepMotion();
    /// Hands changed settings to the simulation, which rebuilds the body from them and from the motion kept.
    void applySettings();

    float mass_;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vec3 velocity_;  ///< until it is simulated
    Vec3 angularVelocity_;
    Vec3 centreOfMass_;
    bool kinematic_ = false;
    bool usesGravity_ = true;
    bool rotationFrozen_ = false;
    physics_detail::Body* body_ = nullptr;  ///< while enabled
};

}  // namespace vx
