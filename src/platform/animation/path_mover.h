#pragma once

#include "platform/animation/spline_path.h"
#include "platform/scene/component.h"

namespace vx {

/// Moves an object along a path at a steady speed: the person who walks a street, the car that drives off.
/// It moves while it is enabled and its object active, on game time. The object faces along the path, towards its
/// end whichever way it travels, turned further by `rotationOffset`.
class PathMover : public Component {
public:
    enum class Ends : std::uint8_t {
        Stop,      ///< stays at the end that it reaches
        PingPong,  ///< turns back at either end
    };

    Ref<SplinePath> path;  ///< the one on its own object if not set
    Ref<Object> mover;     ///< what it moves; its own object if not set
    float speed = 1;       ///< units a second along the path
    Ends ends = Ends::Stop;
    bool facesPath = true;
    Vec3 rotationOffset;  ///< Euler degrees, after the path's direction

    /// How far along the path it stands: 0 at the first point, 1 at the last.
    float distanceRatio() const { return ratio_; }
    void setDistanceRatio(float ratio) { ratio_ = clamp01(ratio); }
    /// +1 while it travels towards the end, -1 back towards the start. An end turns it round under ping-pong.
    int direction() const { return direction_; }
    void setDirection(int direction) { direction_ = direction < 0 ? -1 : 1; }

private:
    void created() override;
    void animate() override;

    float ratio_ = 0;
    int direction_ = 1;
};

}  // namespace vx
