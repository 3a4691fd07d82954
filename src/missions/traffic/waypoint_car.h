#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

class WheelCollider;

/// The arithmetic of the traffic, apart from the cars, so that it can be checked on its own.
namespace traffic {

/// The steer angle, in degrees, towards a point in the car's own frame (x right, z forward): full lock for a point
/// straight to a side, none for one straight ahead or behind, and none for a car standing on the point.
float steerTowards(Vec3 local, float maxSteer);
/// The speedometer's reading from a wheel: radius × 6 × revolutions a minute × 60 / 1000, to the nearest whole
/// number, halves to even. The tuning of the speed limits was done against this factor of 6.
float speedOf(float radius, float rpm);

}  // namespace traffic

/// A car of the city's traffic, that drives a closed loop of waypoints on its four physics wheels: the front two
/// steer towards the waypoint, the back two drive. The waypoints are every active object under `pathGroup`, depth
/// first, taken when the scene starts; a car needs at least one, and all four wheels.
class WaypointCar : public Component {
public:
    Ref<Object> pathGroup;
    float maxSteer = 15;  ///< degrees at full lock
    Ref<WheelCollider> wheelFL, wheelFR, wheelRL, wheelRR;
    int currentPathObj = 0;   ///< the waypoint being driven to
    float distFromPath = 20;  ///< units at which a waypoint counts as reached
    float maxTorque = 50;     ///< newton metres on each rear wheel
    std::vector<Ref<Object>> path;

    void GetPath();
    void GetSteer();

protected:
    virtual void Move() = 0;

private:
    void start() override { GetPath(); }
    void frame() override;
};

/// A car that keeps to a speed limit, braking above it.
class AiCarNew : public WaypointCar {
public:
    float currentSpeed = 50;        ///< the last reading, in the units of `traffic::speedOf`
    float topSpeed = 150;           ///< above it the car brakes
    float decellarationSpeed = 10;  ///< brake torque on each rear wheel above the limit, newton metres

private:
    void Move() override;
};

/// A car that drives at full throttle, with no limit.
class AiCarScript : public WaypointCar {
public:
    Ref<WheelCollider>& WheelFL = wheelFL;
    Ref<WheelCollider>& WheelFR = wheelFR;
    Ref<WheelCollider>& WheelRL = wheelRL;
    Ref<WheelCollider>& WheelRR = wheelRR;

private:
    void Move() override;
};

}  // namespace vx
