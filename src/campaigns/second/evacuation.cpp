/*
 * Eases numbers, angles, vectors and rotations toward a target, and sends civilians running to a
 * tagged goal. The easing keeps a share f of the remaining gap, so f = 0 lands on the target and f
 * = 1 stays put. FleeingCivilian sets up its agent when created, and flee does the running.
 */
#include "campaigns/second/evacuation.h"

#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"

namespace vx {

Ref<ExpEase> ExpEase::instance;

float ExpEase::Out(float current, float target, float coeff) const { return target - (target - current) * f(coeff); }

float ExpEase::OutAngle(float current, float target, float coeff) const { return outAngle(current, target, f(coeff)); }

// Brings the gap into -180 to 180 before scaling it. From 10 to 350 the gap of 340 becomes -20, so
// f = 0.5 gives 360, halfway along the short way and not wrapped.
float ExpEase::outAngle(float current, float target, float f) {
    float d = target - current;
    d -= 360 * std::floor(d / 360);
    d = std::clamp(d, 0.0f, 360.0f);
    if (d > 180) d -= 360;
    return target - d * f;
}

Vec3 ExpEase::Out(Vec3 current, Vec3 target, float coeff) const {
    const float clamped = std::min(f(coeff), 1.0f);
    return target + (current - target) * clamped;
}

Quat ExpEase::Out(Quat current, Quat target, float coeff) const { return outRotation(current, target, f(coeff)); }

Quat ExpEase::outRotation(Quat current, Quat target, float f) {
    float dot = glm::dot(current, target);
    if (dot > 0.999999f) return target;
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the short way.
    if (dot < 0) current = -current;
    const float t = std::clamp(f, 0.0f, 1.0f);
    return glm::normalize(target + (current - target) * t);
}

void FleeingCivilian::created() {
    animator = object().find<Animator>();
    agent = object().find<NavAgent>();
    // The agent turns them itself: a turn from here would read to it as a hand moving them, and set them down again
    // at a standstill every frame.
    if (agent) {
        agent->updateRotation = true;
        agent->angularSpeed = turnSpeed;
    }
}

// Waits out a remaining distance of 0 first, because 0 would also pass for having arrived and end
// the run at once.
Routine FleeingCivilian::flee() {
    co_await gameTime(Seconds(delay));
    const Ref<Object> goal = world().findWithTag(goalTag_);
    if (!goal || !agent) {
        log::warning("{} has nowhere to run", name());
        co_return;
    }
    agent->setDestination(goal->position());
    while (agent->remainingDistance() == 0) co_await nextFrame();
    while (agent->remainingDistance() > arrivedWithin) co_await nextFrame();
}

}  // namespace vx
