/*
 * Casts rays and reports contacts for scripts on top of a Scene that holds the Bullet world. A ray
 * first has the scene take in pending changes, then collects the hits Bullet finds and turns them
 * into colliders ordered by distance. A physics step lets the scene advance and passes the contact
 * changes it returns to the components of both parties. Colliders join and leave the scene as they
 * are enabled and disabled, and their piece_ pointer is what the queries on a collider read.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/physics/physics_scene.h"

namespace vx {

using physics_detail::Piece;
using physics_detail::toBt;
using physics_detail::toVx;

namespace {

/// Every hit along a ray, with the part of the shape that each one struck.
struct RayCollector : btCollisionWorld::RayResultCallback {
    struct Hit {
        const btCollisionObject* object;
        int part;
        float fraction;
        btVector3 normal;
    };
    std::vector<Hit> hits;

    // The normal may come in the struck object's own axes, and the object's rotation then turns it
    // into world axes. The part is -1 when Bullet names none, and resolve then falls back to a
    // body's first member.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        const btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hits.push_back({object, part, result.m_hitFraction, normal.normalized()});
        return m_closestHitFraction;  // unchanged, so that every hit is reported
    }
};

}  // namespace

// The service

Physics::Physics(World& world) : world_(world), scene_(std::make_unique<physics_detail::Scene>()) {
    scene_->setGravity(gravity_);
}

Physics::~Physics() = default;

void Physics::setGravity(Vec3 gravity) {
    gravity_ = gravity;
    scene_->setGravity(gravity);
}

std::vector<RayHit> Physics::raycastAll(Vec3 origin, Vec3 direction, float length, const RayFilter& filter) {
    const Vec3 unit = unitOrZero(direction);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (unit == Vec3{} || !(length > 0)) return {};
    // Scripts may have moved things since the last step, and the ray has to meet them where they
    // are now.
    scene_->prepare();
    const btVector3 from = toBt(origin);
    const btVector3 to = toBt(origin + unit * length);
    RayCollector collector;
    physics_detail::Scene::openFilter(collector);
    scene_->world().rayTest(from, to, collector);
    std::ranges::sort(collector.hits, {}, &RayCollector::Hit::fraction);

    std::vector<RayHit> hits;
    for (const RayCollector::Hit& hit : collector.hits) {
        Piece* piece = scene_->resolve(hit.object, hit.part);
        if (!piece || (piece->collider.trigger && !filter.triggers)) continue;
        Collider& collider = piece->collider;
        if (filter.ignore && collider.object().isWithin(*filter.ignore)) continue;
        // A mesh can be struck in several triangles. The hits are sorted by now, so the one kept
        // for a collider is its nearest.
        if (std::ranges::any_of(hits, [&](const RayHit& each) { return each.collider.get() == &collider; })) continue;
        // The fraction runs from 0 at the origin to 1 at the far end, so 0.2 of a ray 50 long is a
        // distance of 10.
        hits.push_back({.point = toVx(from.lerp(to, hit.fraction)),
                        .normal = toVx(hit.normal),
                        .distance = hit.fraction * length,
                        .collider = collider,
                        .object = collider.object()});
    }
    return hits;
}

std::optional<RayHit> Physics::raycast(Vec3 origin, Vec3 direction, float length, const RayFilter& filter) {
    std::vector<RayHit> hits = raycastAll(origin, direction, length, filter);
    if (hits.empty()) return std::nullopt;
    return std::move(hits.front());
}

void Physics::physicsStep() {
    const std::vector<physics_detail::Contact> changes = scene_->step(world_.time().physicsDelta);

    // Each party hears of it on its collider's object and on the object of the body that it belongs to.
    const auto tell = [](const Ref<Collider>& self, const Ref<Collider>& other, auto&& handler) {
        if (!self || !other || !self->live() || !other->live()) return;
        std::vector<Object*> hearers{&self->object()};
        // A collider on the body's own object has a single hearer, so that its components are not
        // told twice.
        if (const RigidBody* body = self->attachedBody(); body && &body->object() != hearers.front()) {
            hearers.push_back(&body->object());
        }
        for (Object* hearer : hearers) {
            // The listeners are copied first, since a handler may add or remove components on the
            // object being walked.
            std::vector<Ref<Component>> listeners;
            for (const auto& component : hearer->components()) listeners.emplace_back(*component);
            for (const Ref<Component>& listener : listeners) {
                // A handler may have switched off either party, or this listener, by now.
                if (!listener || !listener->live_ || !self->live() || !other->live()) continue;
                listener->guard([&] { handler(*listener, *other); });
            }
        }
    };

    for (const physics_detail::Contact& contact : changes) {
        if (contact.trigger) {
            const auto trigger = [entered = contact.entered](Component& listener, Collider& other) {
                entered ? listener.onTrigger(other) : listener.onTriggerLeft(other);
            };
            tell(contact.a, contact.b, trigger);
            tell(contact.b, contact.a, trigger);
        } else {
            tell(contact.a, contact.b, [&](Component& listener, Collider& other) {
                listener.onCollision({other, contact.point, contact.normal, contact.velocityOfB});
            });
            // The stored normal points from b toward a and the velocity is b's as seen from a, so
            // b's own view is the negative of both.
            tell(contact.b, contact.a, [&](Component& listener, Collider& other) {
                listener.onCollision({other, contact.point, -contact.normal, -contact.velocityOfB});
            });
        }
    }
}

// Colliders

void Collider::onEnabled() { service<Physics>().scene_->add(*this); }

void Collider::onDisabled() {
    // Without the service there is no scene left to leave.
    if (Physics* physics = world().findService<Physics>()) physics->scene_->remove(*this);
}

// Goes by the rider rather than the member, so that a trigger or a mesh under a body, which is not
// part of its shape, still names that body.
RigidBody* Collider::attachedBody() const { return piece_ && piece_->rider ? &piece_->rider->body : nullptr; }

Bounds Collider::bounds() const {
    if (!piece_ || !piece_->shape) return {};
    btTransform placed;
    if (piece_->alone) {
        placed = piece_->alone->getWorldTransform();
    } else if (piece_->member && piece_->member->rigid) {
        const auto& compound = static_cast<const btCompoundShape&>(*piece_->member->shape);
        placed = piece_->member->rigid->getWorldTransform() * compound.getChildTransform(piece_->childIndex);
    } else {
        placed = toBt(object().pose());
    }
    btVector3 low;
    btVector3 high;
    piece_->shape->getAabb(placed, low, high);
    return {toVx(low), toVx(high)};
}

}  // namespace vx
