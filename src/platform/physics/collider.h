#pragma once

#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace vx {

class RigidBody;
namespace physics_detail {
struct Piece;
class Scene;
}  // namespace physics_detail

/// A solid or a trigger volume on its object, which rays hit and contacts are reported for. It follows its object's
/// transform; under a rigid body it is part of that body. The shape's fields are read when it is enabled, and its
/// object's scale whenever it changes.
class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    /// Reports what enters and leaves it, stops nothing, and rays pass through it.
    bool trigger = false;
    Vec3 centre;  ///< of the shape, in the object's own space

    Kind kind() const { return kind_; }
    const std::string& tag() const { return object().tag(); }
    /// The live body that this collider is part of or rides on, if any.
    RigidBody* attachedBody() const;
    /// A world box around it, as the physics last placed it; empty while disabled.
    Bounds bounds() const;

protected:
    explicit Collider(Kind kind) : kind_(kind) {}
    void onEnabled() override;
    void onDisabled() override;

private:
    friend class Physics;
    friend class CharacterController;
    friend class physics_detail::Scene;

    Kind kind_;
    physics_detail::Piece* piece_ = nullptr;  ///< while enabled
};

class BoxCollider : public Collider {
public:
    BoxCollider(Vec3 size = Vec3{1}) : Collider(Kind::Box), size(size) {}
    Vec3 size;  ///< full extents along the object's axes
};

class SphereCollider : public Collider {
public:
    SphereCollider(float radius = 0.5f) : Collider(Kind::Sphere), radius(radius) {}
    float radius;
};

/// Upright along the object's Y axis.
class CapsuleCollider : public Collider {
public:
    CapsuleCollider(float radius = 0.5f, float height = 2) : Collider(Kind::Capsule), radius(radius), height(height) {}
    float radius;
    float height;  ///< from the bottom of the lower cap to the top of the upper one
};

/// Triangles that never move: buildings and ground. On a rigid body it is ignored, since a body needs solid shapes.
class MeshCollider : public Collider {
public:
    MeshCollider(MeshPtr mesh = nullptr) : Collider(Kind::Mesh), mesh(std::move(mesh)) {}
    MeshPtr mesh;
};

/// What a solid contact tells each of its two parties.
struct Collision {
    Collider& collider;     ///< the other party's
    Vec3 point;             ///< in the world, where they touched
    Vec3 normal;            ///< from the other party toward this one
    Vec3 relativeVelocity;  ///< of the other party, as seen from this one, units a second

    Object& object() const { return collider.object(); }
};

}  // namespace vx
