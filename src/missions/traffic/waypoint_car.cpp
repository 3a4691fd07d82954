/*
 * Every frame a car first steers its front wheels towards the current waypoint, then lets its kind
 * set the torque on the rear ones. The waypoint index, shared between frames, moves on when the
 * car comes close enough and wraps round to close the loop.
 */
#include "missions/traffic/waypoint_car.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/physics/wheel_collider.h"

namespace vx {

float traffic::steerTowards(Vec3 local, float maxSteer) {
    const float distance = glm::length(local);
    if (distance == 0) return 0;  // on the waypoint itself: straight on
    // The quotient is the sine of the angle to the point when both are level: for (3, 0, 4) and a
    // lock of 15 it gives 15 × 3 / 5 = 9 degrees.
    return maxSteer * (local.x / distance);
}

// A radius of 0.5 at 500 revolutions a minute reads 0.5 × 6 × 500 × 60 / 1000 = 90.
float traffic::speedOf(float radius, float rpm) { return std::nearbyint(radius * 6 * rpm * 60 / 1000); }

namespace {

void collect(const Object& parent, std::vector<Ref<Object>>& into) {
    for (Object* child : parent.children()) {
        // An inactive object is skipped together with everything under it.
        if (!child->activeInScene()) continue;
        into.emplace_back(*child);
        collect(*child, into);
    }
}

}  // namespace

void WaypointCar::GetPath() {
    path.clear();
    collect(*pathGroup, path);
}

void WaypointCar::frame() {
    GetSteer();
    Move();
}

void WaypointCar::GetSteer() {
    Vec3 target = path.at(static_cast<std::size_t>(currentPathObj))->position();
    // Levelling the target with the car keeps a difference in height out of both the steering and
    // the distance.
    target.y = object().position().y;
    const Vec3 local = object().toLocal(target);
    const float steer = traffic::steerTowards(local, maxSteer);
    wheelFL->steerAngle = steer;
    wheelFR->steerAngle = steer;
    if (glm::length(local) <= distFromPath) {
        // Of four waypoints, 3 is followed by 0. The new one is steered to from the next frame.
        currentPathObj = (currentPathObj + 1) % static_cast<int>(path.size());
    }
}

void AiCarNew::Move() {
    currentSpeed = traffic::speedOf(wheelRL->radius, wheelRL->rpm());
    const bool overLimit = currentSpeed > topSpeed;
    // Both torques are written every frame, so the brake is released as soon as the reading is
    // back at the limit or below.
    for (const Ref<WheelCollider>* wheel : {&wheelRL, &wheelRR}) {
        (*wheel)->motorTorque = overLimit ? 0 : maxTorque;
        (*wheel)->brakeTorque = overLimit ? decellarationSpeed : 0;
    }
}

void AiCarScript::Move() {
    wheelRL->motorTorque = maxTorque;
    wheelRR->motorTorque = maxTorque;
}

}  // namespace vx
