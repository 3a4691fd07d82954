#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/scene/service.h"

namespace vx {

class World;
namespace physics_detail {
class Scene;
}

/// Where a ray struck.
struct RayHit {
    Vec3 point;
    Vec3 normal;  ///< of the surface, toward the ray's origin
    float distance = 0;
    Ref<Collider> collider;
    Ref<Object> object;  ///< the collider's own object, even under a rigid body
};

/// What a ray passes through.
struct RayFilter {
    const Object* ignore = nullptr;  ///< with everything under it: the shooter's own colliders
    bool triggers = false;           ///< trigger volumes stop it too
};

/// The world's solids, triggers, bodies and wheels. Each step moves the bodies, follows the colliders that scripts
/// moved by their transform, and then tells both parties of every contact that began or, for triggers, ended.
/// Contacts are between a trigger and anything, or between solids of which one is a simulated body; objects that
/// never moved never touch one another. Whatever moves faster than its own size in a step is swept, so that a
/// bullet crosses no trigger unseen.
class Physics : public Service {
public:
    explicit Physics(World& world);
    ~Physics() override;

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 gravity);

    /// The nearest hit within `length` of `origin` along `direction`.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction, float length, const RayFilter& filter = {});
    /// Every hit within `length`, the nearest first.
    std::vector<RayHit> raycastAll(Vec3 origin, Vec3 direction, float length, const RayFilter& filter = {});

    void physicsStep() override;

private:
    friend class Collider;
    friend class RigidBody;
    friend class WheelCollider;
    friend class CharacterController;

    World& world_;
    Vec3 gravity_{0, -9.81f, 0};
    std::unique_ptr<physics_detail::Scene> scene_;
};

}  // namespace vx
