#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Animator;
class NavAgent;

/// Moves values toward a target by a factor that does not depend on the frame rate: f = e^(Δt·k), with Δt the
/// frame's game time. A negative coefficient closes in; the larger it is, the faster. One per scene.
class ExpEase : public Component {
public:
    static Ref<ExpEase> instance;

    float Out(float current, float target, float coeff) const;
    /// In degrees, the short way round; the result is not wrapped.
    float OutAngle(float current, float target, float coeff) const;
    Vec3 Out(Vec3 current, Vec3 target, float coeff) const;
    Quat Out(Quat current, Quat target, float coeff) const;

    /// The same with the time step given, for whoever eases outside a frame.
    static float factor(float delta, float coeff) { return std::exp(delta * coeff); }
    static float outAngle(float current, float target, float f);
    static Quat outRotation(Quat current, Quat target, float f);

private:
    void created() override { instance = *this; }
    float f(float coeff) const { return factor(time().delta(), coeff); }
};

/// A civilian who runs for the first goal marker with its tag, on the navigation mesh, turning briskly toward where
/// they go. Whoever stops the agent holds them; resuming it lets them go on.
class FleeingCivilian : public Component {
public:
    float delay = 0;  ///< game seconds before they set off
    Ref<NavAgent> agent;
    Ref<Animator> animator;

    static constexpr float turnSpeed = 360;  ///< degrees a second: a runner's turn on the spot
    static constexpr float arrivedWithin = 0.5f;

protected:
    explicit FleeingCivilian(std::string_view goalTag) : goalTag_(goalTag) {}

private:
    void created() override;
    void start() override { run(flee()); }
    Routine flee();

    std::string_view goalTag_;
};

/// Runs for a marker tagged "Goal".
class EvacuationAI : public FleeingCivilian {
public:
    EvacuationAI() : FleeingCivilian("Goal") {}
    Vec3 Out(Vec3 current, Vec3 target, float coeff) const { return ExpEase::instance->Out(current, target, coeff); }
    Quat Out(Quat current, Quat target, float coeff) const { return ExpEase::instance->Out(current, target, coeff); }
};

/// Runs for a marker tagged "Goal1".
class EvacuationAI1 : public FleeingCivilian {
public:
    EvacuationAI1() : FleeingCivilian("Goal1") {}
    void Test() {}
};

}  // namespace vx
