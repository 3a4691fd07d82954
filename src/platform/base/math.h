#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: X right, Y up, Z forward, a unit about a metre. Angles are degrees.
namespace vx {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< `Quat{}` is no rotation
using Mat4 = glm::mat4;

inline constexpr float pi = 3.14159265358979f;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

/// A place and a facing.
struct Pose {
    Vec3 position;
    Quat rotation;
};

/// An axis-aligned rectangle given by its least corner and its size.
struct Rect {
    Vec2 origin;
    Vec2 size;

    Vec2 end() const { return origin + size; }
    Vec2 centre() const { return origin + size * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= origin.x && p.y >= origin.y && p.x < end().x && p.y < end().y; }
};

/// The rotation that turns about Z, then X, then Y. Positive X looks down, positive Y turns right.
Quat fromEuler(Vec3 degrees);
/// The inverse of `fromEuler`, each angle in [0, 360).
Vec3 toEuler(Quat rotation);
inline Quat turn(float degrees, Vec3 about = axis::up) { return glm::angleAxis(glm::radians(degrees), about); }
/// The rotation whose forward is `direction`; no rotation for a zero direction.
Quat lookRotation(Vec3 direction, Vec3 up = axis::up);
/// Degrees about Y from +Z to `direction`, in (-180, 180].
float headingOf(Vec3 direction);
/// The same angle in [-180, 180).
float wrapAngle(float degrees);

/// `v` at unit length, or zero if it has no direction.
Vec3 unitOrZero(Vec3 v);
inline Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }
inline float clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
inline float moveTowards(float from, float to, float step) { return from + glm::clamp(to - from, -step, step); }
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

}  // namespace vx
