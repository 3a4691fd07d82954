#pragma once

// Private to the physics: the simulation behind the components.

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"

namespace vx::physics_detail {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVx(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toVx(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(const Pose& pose) { return btTransform(toBt(pose.rotation), toBt(pose.position)); }

/// What a Bullet collision object stands for, in its user index.
enum class Owner { Piece = 1, Body = 2 };

struct Body;

/// One enabled collider's share of the simulation: a shape that stands alone, or a part of a body's shape.
struct Piece {
    Collider& collider;
    std::uint64_t id;  ///< in order of enabling, so that contacts are told in a stable order
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<float> vertices;
    std::vector<int> indices;
    std::unique_ptr<btCollisionObject> alone;  ///< null while it is part of a body
    Body* member = nullptr;                    ///< the body whose shape it is part of
    Body* rider = nullptr;                     ///< the body it belongs to, as a part or as a trigger riding on it
    int childIndex = -1;                       ///< within the member body's compound
    Vec3 builtScale{1};
    float thickness = 0;  ///< its least extent; a step longer than half of it is swept
    std::uint32_t poseVersion = 0;
    bool moving = false;      ///< it has moved since it was enabled, so it meets the things that never move
    bool movedSince = false;  ///< in the list of pieces to sweep after this step
    btTransform before;       ///< at the end of the last step

    bool solid() const { return !collider.trigger; }
    bool simulated() const;
};

/// An enabled wheel.
struct Wheel {
    WheelCollider& wheel;
    Body* body = nullptr;
    int index = -1;
    float spin = 0;  ///< radians rolled
    float rpm = 0;
    bool grounded = false;
    Pose pose;
};

/// An enabled rigid body with the solid colliders that make its shape, and its wheels.
struct Body {
    RigidBody& body;
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<Piece*> members;
    std::vector<Wheel*> wheels;
    std::unique_ptr<btVehicleRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    bool dirty = true;  ///< its shape or wheels changed
    std::uint32_t poseVersion = 0;
    btTransform before;

    btTransform centreOfMass() const;
    btTransform objectTransform() const;  ///< its object's pose, without scale
};

/// Two pieces that touch, the lesser id first.
using Pair = std::pair<std::uint64_t, std::uint64_t>;

/// A contact that began or ended in a step.
struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger;
    bool entered;
    Vec3 point;
    Vec3 normal;       ///< from b toward a
    Vec3 velocityOfB;  ///< relative to a
};

/// Bullet's world, kept in step with the colliders, bodies and wheels of the scene.
class Scene {
public:
    Scene();
    ~Scene();

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);

    /// Rebuilds changed bodies and follows what moved by its transform, so that queries see the scene as it is.
    void prepare();
    /// One step of `dt` seconds; returns the contacts that began or ended, in a stable order.
    std::vector<Contact> step(float dt);

    void setGravity(Vec3 gravity);
    btDiscreteDynamicsWorld& world() { return *world_; }
    /// The piece that a ray, sweep or contact found on `object`, given the part of its shape it reported.
    Piece* resolve(const btCollisionObject* object, int part) const;
    btTransform transformOf(const Piece& piece) const;
    /// Places a standalone piece that a script has just moved.
    void follow(Piece& piece);
    /// Hands a body's settings to Bullet.
    void refresh(Body& body);
    void markDirty(Body& body);
    /// Lets rays and sweeps from outside pass the masks that keep still things apart.
    static void openFilter(btCollisionWorld::RayResultCallback& callback);
    static void openFilter(btCollisionWorld::ConvexResultCallback& callback);

private:
    static Body* nearestBody(const Object& from);
    void applyPending(Body& body);
    void rehome(Piece& piece);
    void rehome(Wheel& wheel);
    void detach(Piece& piece);
    void buildShape(Piece& piece);
    void standAlone(Piece& piece);
    void rebuild(Body& body);
    void rebuildVehicle(Body& body);
    void dropBody(Body& body);
    void syncBodies();
    void writeBack(float dt);
    void sweep(Piece& piece, const btTransform& from, const btTransform& to, std::map<Pair, Contact>& touches);
    void gather(std::map<Pair, Contact>& touches);
    void consider(Piece& a, Piece& b, Vec3 point, Vec3 normal, std::map<Pair, Contact>& touches);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;

    std::vector<std::unique_ptr<Piece>> pieces_;
    std::unordered_map<std::uint64_t, Piece*> byId_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Wheel>> wheels_;
    std::vector<Piece*> moved_;      ///< standalone pieces moved by their transform since the last step
    std::map<Pair, bool> touching_;  ///< as of the last step; true for a trigger contact
    std::uint64_t lastId_ = 0;
    bool bodiesDirty_ = false;
};

}  // namespace vx::physics_detail
