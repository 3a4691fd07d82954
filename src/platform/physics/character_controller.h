#pragma once

#include "platform/physics/collider.h"

namespace vx {

/// An upright capsule that a script walks through the world: it slides along walls, climbs steps and gentle slopes,
/// and settles on the ground. Physics never pushes it; it stands for a person on foot.
class CharacterController : public CapsuleCollider {
public:
    using CapsuleCollider::CapsuleCollider;

    float stepOffset = 0.3f;  ///< the highest step it climbs
    float slopeLimit = 45;    ///< degrees; steeper ground is a wall
    float skinWidth = 0.02f;  ///< the gap it keeps from what it touches

    /// Moves its object by `motion` as far as the world lets it; `motion.y` below 0 is a fall or gravity.
    void move(Vec3 motion);
    /// The last move ended on walkable ground.
    bool grounded() const { return grounded_; }
    /// How the last move went, in units a second of game time; zero while time stands still.
    Vec3 velocity() const { return velocity_; }

private:
    bool grounded_ = false;
    Vec3 velocity_;
};

}  // namespace vx
