#pragma once

#include "platform/scene/component.h"

namespace vx {

/// Walks its object over the navigation surface to a destination, steering around obstacles and other agents. It
/// drives the object's position, and its facing unless told not to; moving the object by hand puts the agent there.
/// The fields are read every frame.
class NavAgent : public Component {
public:
    float speed = 3.5f;        ///< units a second at most
    float acceleration = 8;    ///< units a second, each second
    float angularSpeed = 120;  ///< degrees a second at which it turns to face where it goes
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    bool updateRotation = true;

    /// Heads for the walkable point nearest `point`. Kept while the agent is disabled or stopped.
    void setDestination(Vec3 point);
    Vec3 destination() const { return destination_; }
    /// The length of the way left; 0 until a path has been found.
    float remainingDistance() const { return remaining_; }
    Vec3 velocity() const { return velocity_; }

    /// Stands still where it is, keeping its destination, until resumed.
    void stop();
    void resume();
    bool stopped() const { return stopped_; }

    /// Puts it at the walkable point nearest `position` at once.
    void warp(Vec3 position);

private:
    friend class Navigation;

    void onEnabled() override;
    void onDisabled() override;

    Vec3 destination_;
    Vec3 velocity_;
    float remaining_ = 0;
    int index_ = -1;                   ///< in the crowd, while it walks the surface
    std::uint32_t placedVersion_ = 0;  ///< of its object's pose, as the agent last put it
    bool hasDestination_ = false;
    bool wantsPath_ = false;  ///< a destination to ask for at the next update
    bool arrived_ = false;
    bool stopped_ = false;
};

}  // namespace vx
