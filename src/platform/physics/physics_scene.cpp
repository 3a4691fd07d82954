/*
 * Keeps a Bullet world in step with the objects of the scene and works out which contacts began or
 * ended. A collider becomes a piece, which is either a child of its body's compound shape or a
 * collision object of its own. Changes to bodies and wheels just mark the body dirty; prepare
 * rebuilds dirty bodies and carries over poses that scripts changed, so it has to run before
 * Bullet steps or casts a ray. A step then feeds the wheels, advances Bullet, writes poses back to
 * the objects, and gathers touches from contact points and from sweeps of whatever moved fast.
 * Comparing those touches with the previous step's gives the changes to report.
 */
#include "platform/physics/physics_scene.h"

#include <algorithm>

namespace vx::physics_detail {
namespace {

// Things that never moved meet only things that move, so that a city of still boxes costs nothing per step.
constexpr int stillGroup = 1;
// Bullet pairs two objects when each one's group is in the other's mask. Still pieces have group 1
// and mask 2, so two of them give 1 & 2 = 0 and are skipped, while moving ones have group 2 and
// mask 3 and meet both kinds.
constexpr int movingGroup = 2;
constexpr int everything = stillGroup | movingGroup;

/// A contact point this deep or shallower than touching starts a contact; one that exists at all keeps it.
constexpr float touchTolerance = 0.005f;
/// Bullet keeps a collision margin around most shapes; thin triggers need less than its default.
constexpr float defaultMargin = 0.04f;

}  // namespace

// The search starts at the object itself and goes up through its parents, so the closest RigidBody
// wins where bodies are nested.
Body* Scene::nearestBody(const Object& from) {
    for (const Object* object = &from; object; object = object->parent()) {
        if (const Ref<RigidBody> body = object->find<RigidBody>()) return body->body_;
    }
    return nullptr;
}

namespace {

btTransform poseOf(const Object& object) { return toBt(object.pose()); }

// A controller is a collider that rehome keeps out of body shapes and that standAlone treats as
// moving from the start.
bool isController(const Collider& collider) { return dynamic_cast<const CharacterController*>(&collider) != nullptr; }

/// Follows a moving piece through the world, and notes everything it passes.
struct SweepAll : btCollisionWorld::ConvexResultCallback {
    const btCollisionObject* self = nullptr;
    const Body* ownBody = nullptr;
    std::vector<std::pair<const btCollisionObject*, int>> hits;

    // A piece that stands alone is left out through self. A member has no collision object of its
    // own, so the whole rigid of its body is left out instead.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self && !(ownBody && ownBody->rigid.get() == object);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool /*normalInWorldSpace*/) override {
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hits.emplace_back(result.m_hitCollisionObject, part);
        return m_closestHitFraction;  // unchanged, so that the sweep goes on to the far end
    }
};

/// The road under a car's wheels: the nearest solid that is not the car itself.
class WheelRays : public btVehicleRaycaster {
public:
    WheelRays(Scene& scene, Body& body) : scene_(scene), body_(body) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Nearest : btCollisionWorld::ClosestRayResultCallback {
            Nearest(const btVector3& from, const btVector3& to, Scene& scene, Body& body)
                : ClosestRayResultCallback(from, to), scene(scene), body(body) {}
            // Besides the chassis, this passes over triggers, which have no contact response, and
            // pieces that ride on the car without being part of its shape. Part -1 is enough for
            // resolve here, since the members of one body share their rider.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
                if (object == body.rigid.get() || !object->hasContactResponse()) return false;
                const Piece* piece = scene.resolve(object, -1);
                return !(piece && piece->rider == &body);
            }
            Scene& scene;
            Body& body;
        } nearest(from, to, scene_, body_);
        Scene::openFilter(nearest);
        scene_.world().rayTest(from, to, nearest);
        if (!nearest.hasHit()) return nullptr;
        result.m_hitPointInWorld = nearest.m_hitPointWorld;
        result.m_hitNormalInWorld = nearest.m_hitNormalWorld.normalized();
        result.m_distFraction = nearest.m_closestHitFraction;
        // Bullet takes a null result as a wheel in the air and a non-null one as ground under it.
        return const_cast<btCollisionObject*>(nearest.m_collisionObject);
    }

private:
    Scene& scene_;
    Body& body_;
};

}  // namespace

// Pieces that stand alone and members of kinematic bodies do not count, so a solid contact between
// two of those goes unreported.
bool Piece::simulated() const { return member && !member->body.kinematic(); }

// Bullet puts a rigid body's origin at its centre of mass, so this offset leads from the object's
// pose to the rigid's. A centre of (0, -0.5, 0) at scale 2 gives (0, -1, 0).
btTransform Body::centreOfMass() const {
    return btTransform(btQuaternion::getIdentity(), toBt(body.centreOfMass() * body.object().scale()));
}

btTransform Body::objectTransform() const { return poseOf(body.object()); }

Scene::Scene()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       configuration_.get())) {
    world_->setForceUpdateAllAabbs(false);  // still things keep their boxes
}

// Bullet's world holds plain pointers to these objects, so they are taken out while both sides
// still exist.
Scene::~Scene() {
    for (const auto& body : bodies_) dropBody(*body);
    for (const auto& piece : pieces_) {
        if (piece->alone) world_->removeCollisionObject(piece->alone.get());
    }
}

void Scene::setGravity(Vec3 gravity) {
    world_->setGravity(toBt(gravity));
    // Bullet passes new gravity on to active bodies; the loop reaches the sleeping ones too.
    for (const auto& body : bodies_) {
        if (body->rigid && body->body.usesGravity()) body->rigid->setGravity(toBt(gravity));
    }
}

// A ray's default group is 1, which is not in the mask of still pieces (2), so it would pass
// through them. Group 3 shares a bit with either mask.
void Scene::openFilter(btCollisionWorld::RayResultCallback& callback) {
    callback.m_collisionFilterGroup = everything;
    callback.m_collisionFilterMask = everything;
}

void Scene::openFilter(btCollisionWorld::ConvexResultCallback& callback) {
    callback.m_collisionFilterGroup = everything;
    callback.m_collisionFilterMask = everything;
}

// Colliders

void Scene::add(Collider& collider) {
    // The id orders the two parties of a pair and stays valid as a key where a pointer could be
    // reused. The shape has to exist before rehome, which decides by it whether there is anything
    // to place.
    auto& piece = *pieces_.emplace_back(new Piece{.collider = collider, .id = ++lastId_});
    byId_[piece.id] = &piece;
    collider.piece_ = &piece;
    buildShape(piece);
    rehome(piece);
}

// Erases every trace of the piece before it is freed: step follows the pointers in moved_ and
// looks up the ids in touching_ with at, which throws on a missing one. A trigger pair dropped
// here gets no leaving report.
void Scene::remove(Collider& collider) {
    Piece* piece = std::exchange(collider.piece_, nullptr);
    if (!piece) return;
    detach(*piece);
    std::erase(moved_, piece);
    std::erase_if(touching_,
                  [id = piece->id](const auto& entry) { return entry.first.first == id || entry.first.second == id; });
    byId_.erase(piece->id);
    std::erase_if(pieces_, [piece](const auto& each) { return each.get() == piece; });
}

void Scene::buildShape(Piece& piece) {
    const Collider& collider = piece.collider;
    // Sizes use the absolute scale, so that a mirrored object still gets a positive shape.
    // builtScale keeps the signs, because follow compares it with the object's scale as it stands.
    const Vec3 scale = glm::abs(collider.object().scale());
    piece.builtScale = collider.object().scale();
    switch (collider.kind()) {
        case Collider::Kind::Box: {
            // Bullet takes half extents: size 2 at scale 3 gives 3. The floor keeps a flat box
            // from having no thickness at all.
            const Vec3 half = glm::max(static_cast<const BoxCollider&>(collider).size * scale * 0.5f, Vec3{1e-3f});
            auto box = std::make_unique<btBoxShape>(toBt(half));
            // The margin lies inside the box, so it must stay below the smallest half extent. A
            // box 0.02 thick has a half extent of 0.01 and gets 0.005.
            box->setMargin(std::min(defaultMargin, std::min({half.x, half.y, half.z}) * 0.5f));
            piece.shape = std::move(box);
            break;
        }
        case Collider::Kind::Sphere:
            // A sphere cannot be stretched, so the largest axis decides: radius 0.5 at scale (1,
            // 2, 1) becomes 1.
            piece.shape = std::make_unique<btSphereShape>(static_cast<const SphereCollider&>(collider).radius *
                                                          std::max({scale.x, scale.y, scale.z}));
            break;
        case Collider::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            const float radius = capsule.radius * std::max(scale.x, scale.z);
            // Bullet wants the length between the centres of the caps, not the full height: height
            // 2 with radius 0.5 leaves 1. When the caps alone are taller than the capsule, it
            // becomes a sphere.
            const float height = std::max(capsule.height * scale.y - 2 * radius, 0.0f);
            piece.shape = std::make_unique<btCapsuleShape>(radius, height);
            break;
        }
        case Collider::Kind::Mesh: {
            const MeshPtr& mesh = static_cast<const MeshCollider&>(collider).mesh;
            // Without a single triangle the shape stays null, and the piece then exists without
            // being in the world.
            if (!mesh || mesh->indices.size() < 3) break;
            // The scale and the offset go into the vertices, since a mesh never moves.
            piece.vertices.reserve(mesh->vertices.size() * 3);
            for (const Vertex& vertex : mesh->vertices) {
                const Vec3 at = (vertex.position + collider.centre) * collider.object().scale();
                piece.vertices.insert(piece.vertices.end(), {at.x, at.y, at.z});
            }
            piece.indices.assign(mesh->indices.begin(), mesh->indices.end());
            // Bullet reads the indices and vertices in place and copies neither, so both arrays
            // live in the piece and must not change while the shape exists.
            btIndexedMesh part;
            part.m_numTriangles = static_cast<int>(piece.indices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(piece.indices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(mesh->vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(piece.vertices.data());
            part.m_vertexStride = 3 * sizeof(float);
            piece.triangles = std::make_unique<btTriangleIndexVertexArray>();
            piece.triangles->addIndexedMesh(part, PHY_INTEGER);
            piece.shape = std::make_unique<btBvhTriangleMeshShape>(piece.triangles.get(), true);
            break;
        }
    }
    if (!piece.shape) return;
    btVector3 low;
    btVector3 high;
    piece.shape->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 extent = high - low;
    // The smallest side of the box around the unrotated shape. Step sweeps a shape once it travels
    // more than half of this: a slab of 4 by 0.2 by 4 is swept beyond 0.1.
    piece.thickness = extent[extent.minAxis()];
}

btTransform Scene::transformOf(const Piece& piece) const {
    const Object& object = piece.collider.object();
    if (piece.collider.kind() == Collider::Kind::Mesh) return poseOf(object);  // the offset is in the vertices
    return poseOf(object) * btTransform(btQuaternion::getIdentity(), toBt(piece.collider.centre * object.scale()));
}

// Solid shapes other than meshes and controllers become members of the nearest body. The rest
// stand alone but remember that body as their rider, so that they do not touch it and can name it.
// A piece already in the right place is left alone, which spares a rebuild.
void Scene::rehome(Piece& piece) {
    Body* body = nearestBody(piece.collider.object());
    const bool part =
        body && piece.solid() && piece.collider.kind() != Collider::Kind::Mesh && !isController(piece.collider);
    const bool settled = part ? piece.member == body : piece.alone || !piece.shape;
    if (piece.rider == body && settled) return;
    detach(piece);
    // Comes after detach, which clears the rider, and before standAlone, which reads it to tell
    // whether the piece moves.
    piece.rider = body;
    if (part) {
        piece.member = body;
        body->members.push_back(&piece);
        body->dirty = bodiesDirty_ = true;
    } else {
        standAlone(piece);
    }
}

// The body's compound still points at this piece's shape, hence the dirty mark: prepare has to
// build a new compound before Bullet uses the body again.
void Scene::detach(Piece& piece) {
    if (Body* body = std::exchange(piece.member, nullptr)) {
        std::erase(body->members, &piece);
        body->dirty = bodiesDirty_ = true;
    }
    if (piece.alone) {
        world_->removeCollisionObject(piece.alone.get());
        piece.alone.reset();
    }
    piece.rider = nullptr;
    piece.childIndex = -1;
}

void Scene::standAlone(Piece& piece) {
    if (!piece.shape) return;
    piece.alone = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *piece.alone;
    object.setCollisionShape(piece.shape.get());
    // The index tells resolve what type the pointer has, since rigid bodies carry a Body there.
    object.setUserIndex(static_cast<int>(Owner::Piece));
    object.setUserPointer(&piece);
    // Starting from the current place keeps the next step from seeing a long move and sweeping for
    // it.
    piece.before = transformOf(piece);
    object.setWorldTransform(piece.before);
    piece.poseVersion = piece.collider.object().poseVersion();
    // A trigger riding on a body, or a walking person, moves from the start.
    piece.moving = piece.moving || piece.rider || isController(piece.collider);
    int flags = object.getCollisionFlags();
    // Bullet still finds contacts for such an object but pushes nothing because of them.
    if (piece.collider.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (piece.moving) {
        // A collision object starts out static. Scripts place this one, so it becomes kinematic,
        // and it must not fall asleep or its contacts with sleeping bodies could be missed.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        object.setActivationState(DISABLE_DEACTIVATION);
    }
    object.setCollisionFlags(flags);
    world_->addCollisionObject(&object, piece.moving ? movingGroup : stillGroup,
                               piece.moving ? everything : movingGroup);
}

// Carries a piece that stands alone to its object's new pose. The first move turns a still piece
// into a moving one for good.
void Scene::follow(Piece& piece) {
    btCollisionObject& object = *piece.alone;
    const Object& owner = piece.collider.object();
    piece.poseVersion = owner.poseVersion();
    if (owner.scale() != piece.builtScale) {
        // Rare: the shape is made again at the new size.
        world_->removeCollisionObject(&object);
        // The collision object goes before the shape it points at. The vertices are cleared
        // because buildShape appends to them.
        piece.alone.reset();
        piece.shape.reset();
        piece.vertices.clear();
        buildShape(piece);
        piece.moving = true;
        standAlone(piece);
        return;
    }
    if (!piece.moving) {
        piece.moving = true;
        // Bullet fixes group and mask when an object is added, so changing them means taking it
        // out and adding it again.
        world_->removeCollisionObject(&object);
        object.setCollisionFlags((object.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                 btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
        world_->addCollisionObject(&object, movingGroup, everything);
    }
    object.setWorldTransform(transformOf(piece));
    // The world does not refresh the boxes of inactive objects by itself, and a ray cast before
    // the next step needs this one.
    world_->updateSingleAabb(&object);
    // Ray casts can bring several calls between two steps. The flag enters the piece once, and
    // before keeps its place from the last step, so the sweep covers the whole way.
    if (!std::exchange(piece.movedSince, true)) moved_.push_back(&piece);
}

// For a body, the part is the child index, which equals the place in members because rebuild adds
// the children in that order. With -1 or an index out of range, the first member answers. A piece
// that stands alone ignores the part, which for a mesh is a triangle.
Piece* Scene::resolve(const btCollisionObject* object, int part) const {
    if (!object) return nullptr;
    if (object->getUserIndex() == static_cast<int>(Owner::Piece)) return static_cast<Piece*>(object->getUserPointer());
    if (object->getUserIndex() != static_cast<int>(Owner::Body)) return nullptr;
    const auto& members = static_cast<Body*>(object->getUserPointer())->members;
    if (members.empty()) return nullptr;
    return part >= 0 && part < std::ssize(members) ? members[part] : members.front();
}

// Bodies

void Scene::add(RigidBody& rigidBody) {
    Body& body = *bodies_.emplace_back(new Body{.body = rigidBody});
    rigidBody.body_ = &body;
    bodiesDirty_ = true;
    for (const Ref<Collider>& collider : rigidBody.object().allInChildren<Collider>()) {
        if (collider->piece_) rehome(*collider->piece_);
    }
    for (const Ref<WheelCollider>& wheel : rigidBody.object().allInChildren<WheelCollider>()) {
        if (wheel->wheel_) rehome(*wheel->wheel_);
    }
}

void Scene::remove(RigidBody& rigidBody) {
    // Cleared first, so that nearestBody no longer hands the pieces back to the body that is
    // leaving.
    Body* body = std::exchange(rigidBody.body_, nullptr);
    if (!body) return;
    // What was part of it stands alone or joins the next body up.
    for (Piece* piece : std::vector(body->members)) rehome(*piece);
    for (const auto& piece : pieces_) {
        if (piece->rider == body) rehome(*piece);
    }
    for (Wheel* wheel : std::vector(body->wheels)) rehome(*wheel);
    dropBody(*body);
    std::erase_if(bodies_, [body](const auto& each) { return each.get() == body; });
}

void Scene::dropBody(Body& body) {
    // The vehicle points at the rigid and is called by the world each step, so it goes first.
    if (body.vehicle) world_->removeAction(body.vehicle.get());
    body.vehicle.reset();
    if (body.rigid && body.rigid->isInWorld()) world_->removeRigidBody(body.rigid.get());
}

// Makes the compound anew from the current members and keeps the same rigid, whose velocities are
// saved here and restored by applyPending.
void Scene::rebuild(Body& body) {
    body.dirty = false;
    RigidBody& rigidBody = body.body;
    if (body.vehicle) world_->removeAction(body.vehicle.get());
    body.vehicle.reset();
    if (body.rigid) {
        world_->removeRigidBody(body.rigid.get());
        rigidBody.velocity_ = toVx(body.rigid->getLinearVelocity());
        rigidBody.angularVelocity_ = toVx(body.rigid->getAngularVelocity());
    }

    const btTransform frame = body.objectTransform() * body.centreOfMass();
    std::unique_ptr<btCollisionShape> shape;
    if (body.members.empty()) {
        // A body without colliders still needs a shape to be simulated, and can fall and be pushed
        // by forces.
        shape = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(body.members.size()));
        for (Piece* member : body.members) {
            member->childIndex = compound->getNumChildShapes();
            // Children are placed relative to the centre of mass: with the frame at (0, 1, 0) and
            // a box at (0, 3, 0), both unrotated, the child sits at (0, 2, 0). Members have a
            // shape, since meshes, the kind that may lack one, are kept out.
            compound->addChildShape(frame.inverse() * transformOf(*member), member->shape.get());
        }
        shape = std::move(compound);
    }
    if (!body.rigid) {
        body.rigid = std::make_unique<btRigidBody>(rigidBody.mass_, nullptr, shape.get());
        body.rigid->setUserIndex(static_cast<int>(Owner::Body));
        body.rigid->setUserPointer(&body);
    } else {
        body.rigid->setCollisionShape(shape.get());
    }
    // The old shape is freed here, after the rigid has been pointed at the new one.
    body.shape = std::move(shape);
    body.rigid->setWorldTransform(frame);
    body.rigid->setInterpolationWorldTransform(frame);
    body.before = frame;
    body.poseVersion = rigidBody.object().poseVersion();
    applyPending(body);
    world_->addRigidBody(body.rigid.get(), movingGroup, everything);
    if (!body.wheels.empty()) rebuildVehicle(body);
}

// Applies changed settings without a new shape. Bullet sorts a body by its flags as it is added,
// hence the removal around it. Before the first rebuild there is nothing to do, as rebuild applies
// the settings too.
void Scene::refresh(Body& body) {
    if (!body.rigid) return;
    world_->removeRigidBody(body.rigid.get());
    applyPending(body);
    world_->addRigidBody(body.rigid.get(), movingGroup, everything);
}

void Scene::markDirty(Body& body) { body.dirty = bodiesDirty_ = true; }

void Scene::applyPending(Body& body) {
    RigidBody& rigidBody = body.body;
    btRigidBody& rigid = *body.rigid;
    btVector3 inertia(0, 0, 0);
    const bool dynamic = !rigidBody.kinematic_ && rigidBody.mass_ > 0;
    if (dynamic && !body.members.empty()) body.shape->calculateLocalInertia(rigidBody.mass_, inertia);
    // An empty shape cannot work out its inertia, so a tenth of the mass stands in on each axis: 1
    // for a mass of 10.
    if (dynamic && body.members.empty()) inertia = btVector3(1, 1, 1) * rigidBody.mass_ * 0.1f;
    // A mass of zero makes Bullet set the static flag, so the flags are cleaned up after this call
    // and not before it.
    rigid.setMassProps(dynamic ? rigidBody.mass_ : 0, inertia);
    rigid.updateInertiaTensor();
    int flags =
        rigid.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (!dynamic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    // Without this flag, adding the body or changing the world's gravity would give it gravity
    // again.
    rigid.setFlags(rigidBody.usesGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(rigidBody.usesGravity_ ? world_->getGravity() : btVector3(0, 0, 0));
    rigid.setAngularFactor(rigidBody.rotationFrozen_ ? 0 : 1);
    rigid.setDamping(std::min(rigidBody.drag_, 1.0f), std::min(rigidBody.angularDrag_, 1.0f));
    if (dynamic) {
        rigid.setLinearVelocity(toBt(rigidBody.velocity_));
        rigid.setAngularVelocity(rigidBody.rotationFrozen_ ? btVector3(0, 0, 0) : toBt(rigidBody.angularVelocity_));
        // A car is kept awake, since engine force on its wheels would not wake a sleeping chassis.
        rigid.forceActivationState(body.wheels.empty() ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        rigid.activate(true);
    } else {
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    }
}

// Wheels

void Scene::add(WheelCollider& wheelCollider) {
    Wheel& wheel = *wheels_.emplace_back(new Wheel{.wheel = wheelCollider});
    wheelCollider.wheel_ = &wheel;
    wheel.pose = wheelCollider.object().pose();
    rehome(wheel);
}

void Scene::remove(WheelCollider& wheelCollider) {
    Wheel* wheel = std::exchange(wheelCollider.wheel_, nullptr);
    if (!wheel) return;
    if (wheel->body) {
        std::erase(wheel->body->wheels, wheel);
        wheel->body->dirty = bodiesDirty_ = true;
    }
    std::erase_if(wheels_, [wheel](const auto& each) { return each.get() == wheel; });
}

// The index stays -1 until rebuildVehicle adds the wheel to its new vehicle. Both the old and the
// new body need a rebuild, as each vehicle has a fixed list of wheels.
void Scene::rehome(Wheel& wheel) {
    Body* body = nearestBody(wheel.wheel.object());
    if (body == wheel.body) return;
    if (wheel.body) {
        std::erase(wheel.body->wheels, &wheel);
        wheel.body->dirty = true;
    }
    wheel.body = body;
    wheel.index = -1;
    if (body) {
        body->wheels.push_back(&wheel);
        body->dirty = true;
    }
    bodiesDirty_ = true;
}

void Scene::rebuildVehicle(Body& body) {
    btRaycastVehicle::btVehicleTuning tuning;
    body.raycaster = std::make_unique<WheelRays>(*this, body);
    body.vehicle = std::make_unique<btRaycastVehicle>(tuning, body.rigid.get(), body.raycaster.get());
    // Right is X, up is Y and forward is Z.
    body.vehicle->setCoordinateSystem(0, 1, 2);
    const btTransform frame = body.rigid->getWorldTransform();
    for (Wheel* wheel : body.wheels) {
        const WheelCollider& settings = wheel->wheel;
        // Bullet wants the mount in the chassis frame, whose origin is the centre of mass and not
        // the object's pivot.
        const btVector3 mount = frame.inverse() * toBt(settings.object().position());
        tuning.m_suspensionStiffness = settings.stiffness;
        tuning.m_suspensionCompression = settings.damping;
        tuning.m_suspensionDamping = settings.damping;
        tuning.m_frictionSlip = settings.grip;
        // Bullet counts this in centimetres, so a distance of 0.3 becomes 30.
        tuning.m_maxSuspensionTravelCm = settings.suspensionDistance * 100;
        tuning.m_maxSuspensionForce = 1e9f;  // the spring is weighed against the car's mass already
        // Bullet's axle points left for a wheel that rolls toward +Z.
        btWheelInfo& info = body.vehicle->addWheel(mount, btVector3(0, -1, 0), btVector3(-1, 0, 0),
                                                   settings.suspensionDistance, settings.radius, tuning, true);
        info.m_rollInfluence = 0.1f;
        wheel->index = body.vehicle->getNumWheels() - 1;
    }
    body.rigid->forceActivationState(DISABLE_DEACTIVATION);
    world_->addAction(body.vehicle.get());
}

// Stepping

void Scene::prepare() {
    if (std::exchange(bodiesDirty_, false)) {
        for (const auto& body : bodies_) {
            if (body->dirty) rebuild(*body);
        }
    }
    for (const auto& piece : pieces_) {
        if (piece->alone && piece->collider.object().poseVersion() != piece->poseVersion) follow(*piece);
    }
    syncBodies();
}

void Scene::syncBodies() {
    for (const auto& body : bodies_) {
        if (!body->rigid || body->body.object().poseVersion() == body->poseVersion) continue;
        body->poseVersion = body->body.object().poseVersion();
        const btTransform frame = body->objectTransform() * body->centreOfMass();
        // A kinematic body follows; a simulated one that a script placed is carried there, keeping its speed.
        body->rigid->setWorldTransform(frame);
        // Bullet derives a kinematic body's velocity from the gap between the two transforms, so
        // the gap is left for it. For a simulated body it is closed.
        if (!body->rigid->isKinematicObject()) body->rigid->setInterpolationWorldTransform(frame);
        body->rigid->activate(true);
        world_->updateSingleAabb(body->rigid.get());
    }
}

std::vector<Contact> Scene::step(float dt) {
    prepare();
    for (const auto& body : bodies_) {
        if (!body->vehicle) continue;
        for (const Wheel* wheel : body->wheels) {
            const WheelCollider& settings = wheel->wheel;
            const float radius = std::max(settings.radius, 0.01f);
            // Torque over radius is the force at the rim: 300 at radius 0.3 is 1000.
            body->vehicle->applyEngineForce(settings.motorTorque / radius, wheel->index);
            // Bullet takes the brake as an impulse per step, hence dt: 900 at radius 0.3 over 0.02
            // seconds gives 60.
            body->vehicle->setBrake(std::max(settings.brakeTorque, 0.0f) / radius * dt, wheel->index);
            body->vehicle->setSteeringValue(glm::radians(settings.steerAngle), wheel->index);
        }
    }
    // Zero substeps make Bullet advance once by exactly dt, without keeping a remainder for later.
    world_->stepSimulation(dt, 0, dt);
    writeBack(dt);

    std::map<Pair, Contact> touches;
    // Real contact points go in before the sweeps. The first entry for a pair stays, so a sweep,
    // which has no normal, cannot replace one.
    gather(touches);
    for (Piece* piece : std::exchange(moved_, {})) {
        piece->movedSince = false;
        const btTransform to = piece->alone->getWorldTransform();
        if ((to.getOrigin() - piece->before.getOrigin()).length() > piece->thickness * 0.5f) {
            sweep(*piece, piece->before, to, touches);
        }
        piece->before = to;
    }
    for (const auto& body : bodies_) {
        if (!body->rigid || body->rigid->isKinematicObject()) continue;
        const btTransform to = body->rigid->getWorldTransform();
        const float travel = (to.getOrigin() - body->before.getOrigin()).length();
        for (Piece* member : body->members) {
            if (travel <= member->thickness * 0.5f || !member->shape->isConvex()) continue;
            const btTransform local = static_cast<btCompoundShape&>(*body->shape).getChildTransform(member->childIndex);
            sweep(*member, body->before * local, to * local, touches);
        }
        body->before = to;
    }

    std::vector<Contact> changes;
    std::map<Pair, bool> now;
    for (auto& [pair, contact] : touches) {
        now.emplace(pair, contact.trigger);
        if (!touching_.contains(pair)) changes.push_back(contact);
    }
    // The end of a contact is reported for triggers alone. A bullet that crosses a trigger within
    // one step is swept and enters it now, then leaves in the next step, when the pair is missing.
    for (const auto& [pair, trigger] : touching_) {
        if (!trigger || now.contains(pair)) continue;
        changes.push_back({.a = byId_.at(pair.first)->collider,
                           .b = byId_.at(pair.second)->collider,
                           .trigger = true,
                           .entered = false});
    }
    touching_ = std::move(now);
    return changes;
}

void Scene::writeBack(float dt) {
    for (const auto& body : bodies_) {
        if (!body->rigid || body->rigid->isKinematicObject()) continue;
        Object& object = body->body.object();
        // Undoes the centre of mass offset that rebuild and syncBodies put in.
        const btTransform placed = body->rigid->getWorldTransform() * body->centreOfMass().inverse();
        object.setPose({toVx(placed.getOrigin()), toVx(placed.getRotation())});
        // Read again after setPose, or syncBodies would take the physics' own move for a script's.
        body->poseVersion = object.poseVersion();
        if (!body->vehicle) continue;
        const btTransform& chassis = body->rigid->getWorldTransform();
        const Quat facing = object.rotation();
        for (Wheel* wheel : body->wheels) {
            const btWheelInfo& info = body->vehicle->getWheelInfo(wheel->index);
            wheel->grounded = info.m_raycastInfo.m_isInContact;
            if (wheel->grounded) {
                btVector3 forward = chassis.getBasis().getColumn(2);
                // Takes out the part of forward that points into the ground, leaving the direction
                // of rolling along the surface.
                forward -= info.m_raycastInfo.m_contactNormalWS * forward.dot(info.m_raycastInfo.m_contactNormalWS);
                const btVector3 at = info.m_raycastInfo.m_hardPointWS - body->rigid->getCenterOfMassPosition();
                const float speed = forward.dot(body->rigid->getVelocityInLocalPoint(at));
                // Speed over radius is radians a second: 10 at radius 0.5 is 20, or about 191
                // turns a minute.
                wheel->rpm = speed / std::max(info.m_wheelsRadius, 0.01f) / (2 * pi) * 60;
            } else {
                wheel->rpm *= 0.99f;  // a wheel in the air slows by itself
            }
            wheel->spin = std::fmod(wheel->spin + wheel->rpm / 60 * 2 * pi * dt, 2 * pi);
            body->vehicle->updateWheelTransform(wheel->index, false);
            wheel->pose = {toVx(info.m_worldTransform.getOrigin()),
                           facing * turn(wheel->wheel.steerAngle) * glm::angleAxis(wheel->spin, axis::right)};
        }
    }
}

void Scene::gather(std::map<Pair, Contact>& touches) {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_->getManifoldByIndexInternal(i);
        // The deepest point of each pair of parts speaks for it.
        std::map<std::pair<int, int>, const btManifoldPoint*> deepest;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A new entry starts as null and takes the first point. Distances are negative where
            // shapes overlap, so the smallest is the deepest.
            const btManifoldPoint*& best = deepest[{point.m_index0, point.m_index1}];
            if (!best || point.getDistance() < best->getDistance()) best = &point;
        }
        for (const auto& [parts, point] : deepest) {
            Piece* a = resolve(manifold.getBody0(), parts.first);
            Piece* b = resolve(manifold.getBody1(), parts.second);
            if (!a || !b) continue;
            const Pair pair = std::minmax(a->id, b->id);
            // At a gap of 0.01 a new pair is ignored, while one that already touched is kept, so a
            // jittering contact is not reported again and again.
            if (point->getDistance() > touchTolerance && !touching_.contains(pair)) continue;
            // Bullet's normal points from the second body toward the first.
            consider(*a, *b, toVx(point->getPositionWorldOnB()), toVx(point->m_normalWorldOnB), touches);
        }
    }
}

void Scene::sweep(Piece& piece, const btTransform& from, const btTransform& to, std::map<Pair, Contact>& touches) {
    if (!piece.shape || !piece.shape->isConvex()) return;
    SweepAll found;
    found.self = piece.alone.get();
    found.ownBody = piece.member;
    openFilter(found);
    world_->convexSweepTest(static_cast<const btConvexShape*>(piece.shape.get()), from, to, found);
    for (const auto& [object, part] : found.hits) {
        Piece* other = resolve(object, part);
        // A sweep tells merely that the two met on the way, so the end position serves as the
        // point and the normal is zero.
        if (other && other != &piece) consider(piece, *other, toVx(to.getOrigin()), {}, touches);
    }
}

void Scene::consider(Piece& a, Piece& b, Vec3 point, Vec3 normal, std::map<Pair, Contact>& touches) {
    // Pieces on the same body move together, so they would touch without end.
    if (&a == &b || (a.rider && a.rider == b.rider)) return;
    const bool trigger = a.collider.trigger || b.collider.trigger;
    if (!trigger && !a.simulated() && !b.simulated()) return;
    Piece& first = a.id < b.id ? a : b;
    Piece& second = a.id < b.id ? b : a;
    // The normal has to point from the second party toward the first. With ids 7 for a and 3 for
    // b, b becomes the first and the normal turns round.
    if (&first != &a) normal = -normal;
    // Takes in the body's spin at that point as well as its travel. Whatever is not simulated
    // counts as standing still.
    auto velocity = [](const Piece& piece, Vec3 at) {
        if (!piece.simulated()) return Vec3{};
        const btRigidBody& rigid = *piece.member->rigid;
        return toVx(rigid.getVelocityInLocalPoint(toBt(at) - rigid.getCenterOfMassPosition()));
    };
    touches.try_emplace({first.id, second.id},
                        Contact{.a = first.collider,
                                .b = second.collider,
                                .trigger = trigger,
                                .entered = true,
                                .point = point,
                                .normal = normal,
                                .velocityOfB = velocity(second, point) - velocity(first, point)});
}

}  // namespace vx::physics_detail
