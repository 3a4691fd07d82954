/*
 * Converts between quaternions, Euler angles and directions, with fallbacks where a direction has
 * no length or where yaw and roll merge.
 */
#include "platform/base/math.h"

#include <cmath>

namespace vx {

Quat fromEuler(Vec3 degrees) {
    return turn(degrees.y, axis::up) * turn(degrees.x, axis::right) * turn(degrees.z, axis::forward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is the turned forward axis; its length along the ground is the cosine of
    // the pitch, near 0 when looking straight up or down.
    const float level = std::hypot(m[2].x, m[2].z);
    Vec3 radians{std::atan2(-m[2].y, level), 0, 0};
    if (level > 1e-4f) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {  // straight up or down, where yaw and roll are one
        radians.y = std::atan2(-m[0].z, m[0].x);
    }
    // atan2 can give negative angles: -90 becomes 270 here.
    return glm::mod(glm::degrees(radians) + 360.0f, 360.0f);
}

Quat lookRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = unitOrZero(direction);
    if (forward == Vec3{}) return {};
    Vec3 right = unitOrZero(glm::cross(up, forward));
    // Here up is zero or parallel to the direction, so a shuffled, slightly offset copy of it
    // supplies another vector to cross with.
    if (right == Vec3{}) right = glm::normalize(glm::cross(Vec3{up.z, up.x, up.y} + 0.01f, forward));
    return glm::quat_cast(glm::mat3{right, glm::cross(forward, right), forward});
}

float headingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// 190 gives -170, since floor(370 / 360) takes off one turn; 180 itself becomes -180.
float wrapAngle(float degrees) { return degrees - 360.0f * std::floor((degrees + 180.0f) / 360.0f); }

Vec3 unitOrZero(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3{};
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    return glm::distance(from, to) <= step ? to : from + unitOrZero(to - from) * step;
}

}  // namespace vx
