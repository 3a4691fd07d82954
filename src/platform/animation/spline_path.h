#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

/// A smooth curve through points, for people and cars to follow. It passes through every point, in order.
/// If its object has children, they are the points, so that a path can be laid out by placing objects; otherwise
/// `points` are, in the object's own space.
class SplinePath : public Component {
public:
    std::vector<Vec3> points;

    /// In world units.
    float length() const;
    /// The point at a share of the length from the first point (0) to the last (1), in world space.
    Vec3 pointAt(float ratio) const;
    /// The unit direction from the first point towards the last, there.
    Vec3 directionAt(float ratio) const;

private:
    struct Sample {
        float distance;  ///< from the first point
        int segment;
        float along;  ///< 0 to 1 within the segment
    };

    /// Makes the table again if a point has moved.
    void refresh() const;
    Vec3 curve(int segment, float along) const;
    Sample sampleAt(float ratio) const;

    mutable std::vector<Vec3> corners_;            ///< the points in world space
    mutable std::vector<std::uint32_t> versions_;  ///< of the pose of the object and its children
    mutable std::vector<Vec3> laidOut_;            ///< `points` as they were
    mutable std::vector<Sample> table_;
};

}  // namespace vx
