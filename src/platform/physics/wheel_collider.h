#pragma once

#include "platform/scene/component.h"

namespace vx {

namespace physics_detail {
struct Wheel;
class Scene;
}  // namespace physics_detail

/// A wheel of the rigid body above it, held by a spring and felt by a ray down to the road. Its object marks the top
/// of the suspension, and the wheel's centre hangs up to `suspensionDistance` below it. The drive fields are read at
/// every physics step.
class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float suspensionDistance = 0.3f;
    float stiffness = 30;  ///< spring force per unit of compression and per kilogram of the car
    float damping = 3;     ///< per kilogram of the car
    float grip = 2;        ///< the share of the wheel's load that friction can carry sideways and along

    float motorTorque = 0;  ///< newton metres; positive drives forward
    float brakeTorque = 0;  ///< newton metres
    float steerAngle = 0;   ///< degrees; positive turns to the right

    /// Revolutions a minute, negative when rolling backward.
    float rpm() const;
    bool grounded() const;
    /// The wheel's centre and its turn (steering and rolling), for its model.
    Pose pose() const;

private:
    friend class Physics;
    friend class physics_detail::Scene;

    void onEnabled() override;
    void onDisabled() override;

    physics_detail::Wheel* wheel_ = nullptr;  ///< while enabled
};

}  // namespace vx
