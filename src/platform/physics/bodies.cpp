/*
 * Connects the rigid body and wheel components to the physics scene's Bullet objects. A body keeps
 * its settings and last known motion in its own fields, which stand in while no live Bullet body
 * exists. Setters that change how it is simulated save the live motion, change the field and have
 * the scene refresh the body, while velocities and forces go straight to Bullet and wake it.
 */
#include "platform/physics/physics_scene.h"

namespace vx {

using physics_detail::toBt;
using physics_detail::toVx;

// Rigid bodies

void RigidBody::onEnabled() { service<Physics>().scene_->add(*this); }

void RigidBody::onDisabled() {
    // Must precede the removal, while the live body can still be read.
    keepMotion();
    if (Physics* physics = world().findService<Physics>()) physics->scene_->remove(*this);
}

Vec3 RigidBody::velocity() const { return body_ && body_->rigid ? toVx(body_->rigid->getLinearVelocity()) : velocity_; }

Vec3 RigidBody::angularVelocity() const {
    return body_ && body_->rigid ? toVx(body_->rigid->getAngularVelocity()) : angularVelocity_;
}

void RigidBody::setVelocity(Vec3 velocity) {
    // Stored in any case, so a velocity set before the live body exists is not lost.
    velocity_ = velocity;
    if (!body_ || !body_->rigid || kinematic_) return;
    body_->rigid->setLinearVelocity(toBt(velocity));
    // Bullet puts resting bodies to sleep, and setting a velocity does not wake them.
    body_->rigid->activate(true);
}

void RigidBody::setAngularVelocity(Vec3 velocity) {
    angularVelocity_ = velocity;
    if (!body_ || !body_->rigid || kinematic_ || rotationFrozen_) return;
    body_->rigid->setAngularVelocity(toBt(velocity));
    body_->rigid->activate(true);
}

void RigidBody::keepMotion() {
    // The getters read the live body if there is one and otherwise return these same fields, so
    // without one this changes nothing.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
}

void RigidBody::applySettings() {
    if (body_) service<Physics>().scene_->refresh(*body_);
}

void RigidBody::setMass(float mass) {
    keepMotion();
    mass_ = mass;
    applySettings();
}

void RigidBody::setKinematic(bool kinematic) {
    if (kinematic == kinematic_) return;
    // A body that stops simulating stops moving; one that starts again starts from rest.
    velocity_ = angularVelocity_ = {};
    kinematic_ = kinematic;
    applySettings();
}

void RigidBody::setUsesGravity(bool uses) {
    keepMotion();
    usesGravity_ = uses;
    applySettings();
}

void RigidBody::setRotationFrozen(bool frozen) {
    keepMotion();
    // After `keepMotion`, which would otherwise put the live spin back.
    if (frozen) angularVelocity_ = {};
    rotationFrozen_ = frozen;
    applySettings();
}

void RigidBody::setCentreOfMass(Vec3 local) {
    centreOfMass_ = local;
    if (body_) service<Physics>().scene_->markDirty(*body_);
}

void RigidBody::setDrag(float linear, float angular) {
    keepMotion();
    drag_ = linear;
    angularDrag_ = angular;
    applySettings();
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    if (kinematic_ || !body_) return;
    if (!body_->rigid) service<Physics>().scene_->prepare();  // a body added in this frame is made now
    btRigidBody& rigid = *body_->rigid;
    switch (mode) {
        case ForceMode::Force: rigid.applyCentralForce(toBt(force)); break;
        // Bullet divides a force by the mass, so multiplying first cancels it: an acceleration of
        // 3 on a mass of 2 is applied as a force of 6.
        case ForceMode::Acceleration: rigid.applyCentralForce(toBt(force * mass_)); break;
        case ForceMode::Impulse: rigid.applyCentralImpulse(toBt(force)); break;
        case ForceMode::VelocityChange: rigid.setLinearVelocity(rigid.getLinearVelocity() + toBt(force)); break;
    }
    rigid.activate(true);
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    if (kinematic_ || rotationFrozen_ || !body_) return;
    if (!body_->rigid) service<Physics>().scene_->prepare();
    btRigidBody& rigid = *body_->rigid;
    switch (mode) {
        case ForceMode::Force: rigid.applyTorque(toBt(torque)); break;
        case ForceMode::Acceleration:
            // The same for spin: inverting the inverse inertia gives the inertia in world axes, so
            // the torque yields the requested angular acceleration whatever the body's shape.
            rigid.applyTorque(rigid.getInvInertiaTensorWorld().inverse() * toBt(torque));
            break;
        case ForceMode::Impulse: rigid.applyTorqueImpulse(toBt(torque)); break;
        case ForceMode::VelocityChange: rigid.setAngularVelocity(rigid.getAngularVelocity() + toBt(torque)); break;
    }
    rigid.activate(true);
}

// Wheels

void WheelCollider::onEnabled() { service<Physics>().scene_->add(*this); }

void WheelCollider::onDisabled() {
    if (Physics* physics = world().findService<Physics>()) physics->scene_->remove(*this);
}

float WheelCollider::rpm() const { return wheel_ ? wheel_->rpm : 0; }
bool WheelCollider::grounded() const { return wheel_ && wheel_->grounded; }
// A wheel without a body has no simulated pose, so the object's own is given.
Pose WheelCollider::pose() const { return wheel_ && wheel_->body ? wheel_->pose : object().pose(); }

}  // namespace vx
