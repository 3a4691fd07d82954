#include "platform/physics/character_controller.h"

#include "platform/physics/physics_scene.h"

namespace vx {

using physics_detail::toBt;
using physics_detail::toVx;

namespace {

/// A surface met at less than this cosine from its plane is passed, not struck.
constexpr float grazing = 0.05f;

/// The first solid in the way of a sweep, leaving out the person's own parts and what it is moving away from.
struct FirstInTheWay : btCollisionWorld::ConvexResultCallback {
    FirstInTheWay(const physics_detail::Scene& scene, const Object& self, btVector3 direction)
        : scene(scene), self(self), direction(direction.normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object->hasContactResponse()) return false;
        const physics_detail::Piece* piece = scene.resolve(object, -1);
        return !(piece && piece->collider.object().isWithin(self));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 facing =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Behind it, or grazed in passing, as a wall beside it is on the way down.
        if (facing.normalized().dot(direction) > -grazing) return m_closestHitFraction;
        if (result.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = result.m_hitFraction;
            normal = facing.normalized();
        }
        return m_closestHitFraction;
    }

    const physics_detail::Scene& scene;
    const Object& self;
    btVector3 direction;
    btVector3 normal{0, 1, 0};
};

struct Blocked {
    float distance;  ///< how far it can go, keeping its skin
    Vec3 normal;
};

}  // namespace

void CharacterController::move(Vec3 motion) {
    Object& body = object();
    const Vec3 start = body.position();
    if (!piece_ || !piece_->alone) {
        body.setPosition(start + motion);
        grounded_ = false;
        velocity_ = time().delta() > 0 ? motion / time().delta() : Vec3{};
        return;
    }
    physics_detail::Scene& scene = *service<Physics>().scene_;
    scene.prepare();
    const auto& shape = static_cast<const btConvexShape&>(*piece_->shape);
    const btTransform placed = scene.transformOf(*piece_);
    const Vec3 offset = toVx(placed.getOrigin()) - start;

    // How far the capsule goes from `from` along `delta` before it meets something.
    const auto cast = [&](Vec3 from, Vec3 delta) -> std::optional<Blocked> {
        const float length = glm::length(delta);
        if (length < 1e-6f) return std::nullopt;
        FirstInTheWay found(scene, body, toBt(delta));
        physics_detail::Scene::openFilter(found);
        const btTransform a(placed.getRotation(), toBt(from + offset));
        const btTransform b(placed.getRotation(), toBt(from + offset + delta));
        scene.world().convexSweepTest(&shape, a, b, found);
        if (!found.hasHit()) return std::nullopt;
        return Blocked{std::max(found.m_closestHitFraction * length - skinWidth, 0.0f), toVx(found.normal)};
    };
    const float walkable = std::cos(glm::radians(slopeLimit));
    const Vec3 along{motion.x, 0, motion.z};
    const bool climbing = grounded_ && glm::length(along) > 1e-6f;
    const float rise = std::max(motion.y, 0.0f);
    const float fall = std::max(-motion.y, 0.0f);
    // Where the capsule ends up, and whether on walkable ground; `climb` first lifts it by a step's height, so
    // that a step in the way is passed over.
    const auto attempt = [&](bool climb) -> std::pair<Vec3, bool> {
        Vec3 at = start;
        const float up = (climb ? stepOffset : 0) + rise;
        const std::optional<Blocked> ceiling = cast(at, {0, up, 0});
        const float raised = ceiling ? ceiling->distance : up;
        at.y += raised;

        // Along, sliding on what is in the way; steep ground counts as a wall.
        Vec3 remaining = along;
        for (int tries = 0; tries < 4 && glm::length(remaining) > 1e-6f; ++tries) {
            const std::optional<Blocked> wall = cast(at, remaining);
            if (!wall) {
                at += remaining;
                break;
            }
            const float length = glm::length(remaining);
            const Vec3 direction = remaining / length;
            at += direction * wall->distance;
            const Vec3 normal = wall->normal.y >= walkable ? wall->normal : unitOrZero(flat(wall->normal));
            if (normal == Vec3{}) break;
            remaining = direction * (length - wall->distance);
            remaining -= normal * glm::dot(remaining, normal);
        }

        // Down again by the step, by the fall, and while on the ground by a step more, to follow it downhill.
        const float stepped = std::max(raised - rise, 0.0f);
        const float snap = grounded_ && motion.y <= 0 ? stepOffset : 0;
        const float down = stepped + fall + snap;
        if (const std::optional<Blocked> ground = cast(at, {0, -down, 0})) {
            at.y -= ground->distance;
            return {at, ground->normal.y >= walkable};
        }
        at.y -= down - snap;
        return {at, false};
    };
    auto [at, onGround] = attempt(climbing);
    // A climb that ends on the edge of something too high is no climb.
    if (climbing && !onGround) std::tie(at, onGround) = attempt(false);
    grounded_ = onGround;

    body.setPosition(at);
    scene.follow(*piece_);
    velocity_ = time().delta() > 0 ? (at - start) / time().delta() : Vec3{};
}

}  // namespace vx
