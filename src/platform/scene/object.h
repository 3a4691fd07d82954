#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/seconds.h"
#include "platform/scene/ref.h"

namespace vx {

class Component;
class Object;
class World;

/// A recipe for objects made while the game runs; see `World::instantiate`.
struct Template {
    std::string name;
    std::function<void(Object& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A named thing in the scene: a place in the hierarchy, a pose, and the components that make it what it is.
class Object final : public Entity {
public:
    ~Object() override;

    World& world() const { return world_; }
    const std::string& tag() const { return *tag_; }
    Object& setTag(std::string_view tag);

    // Activity

    bool active() const { return active_; }                ///< its own switch
    bool activeInScene() const { return activeInScene_; }  ///< it and all its ancestors are active
    Object& setActive(bool active);
    /// Lets a root object and everything under it survive scene loads.
    void makePersistent() { persistent_ = true; }
    bool persistent() const { return root().persistent_; }

    /// Destroys it, with its children, at the end of this frame.
    void destroy();
    /// The same after `delay` of game time, and never in this frame.
    void destroyAfter(Seconds delay);

    // Hierarchy

    Object& addChild(std::string_view name, Vec3 localPosition = {}, Vec3 localEuler = {});
    Object* parent() const { return parent_; }
    const Object& root() const { return parent_ ? parent_->root() : *this; }
    Object& root() { return parent_ ? parent_->root() : *this; }
    bool isWithin(const Object& ancestor) const;  ///< true for the object itself too
    /// Keeps the world pose. Null makes it a root.
    void setParent(Object* parent);

    /// Includes inactive children. A copy is needed to change the hierarchy while walking it.
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    Ref<Object> childNamed(std::string_view name) const;
    Ref<Object> descendantNamed(std::string_view name) const;
    /// From now on a destroyed child leaves an empty object behind, so that its siblings keep their indices.
    Object& keepChildIndices();

    // Pose

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEuler() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    Object& setLocalPosition(Vec3 position);
    Object& setLocalRotation(Quat rotation);
    Object& setLocalEuler(Vec3 degrees) { return setLocalRotation(fromEuler(degrees)); }
    Object& setLocalScale(Vec3 scale);

    Vec3 position() const { return placement().position; }
    Quat rotation() const { return placement().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 scale() const { return placement().scale; }  ///< axis by axis: scales never shear
    Pose pose() const { return {position(), rotation()}; }
    Mat4 matrix() const;
    Object& setPosition(Vec3 position);
    Object& setRotation(Quat rotation);
    Object& setEuler(Vec3 degrees) { return setRotation(fromEuler(degrees)); }
    Object& setPose(const Pose& pose) { return setPosition(pose.position).setRotation(pose.rotation); }

    Vec3 forward() const { return rotation() * axis::forward; }
    Vec3 right() const { return rotation() * axis::right; }
    Vec3 up() const { return rotation() * axis::up; }
    Vec3 toWorld(Vec3 localPoint) const;
    Vec3 toLocal(Vec3 worldPoint) const;

    Object& lookAt(Vec3 point);
    void rotate(Vec3 degrees);  ///< about its own axes
    void rotateAround(Vec3 centre, Vec3 about, float degrees);

    /// Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t poseVersion() const { return placement().version; }

    // Components

    /// The new component is created once the scene or template that adds it is built; if it is added while the game
    /// runs, before the next starts. Either way there is time to set its fields.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component of this type, or an absent link.
    template <class T>
    Ref<T> find() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return Ref<T>::missing(&name());
    }

    /// The first component of this type; an error if there is none.
    template <class T>
    T& get() const {
        const Ref<T> match = find<T>();
        if (!match) throwLacks(typeid(T));
        return *match;
    }

    /// Searches the object, then everything under it, depth first, inactive objects included.
    template <class T>
    Ref<T> findInChildren() const {
        Ref<T> match = find<T>();
        for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
            match = (*child)->findInChildren<T>();
        }
        return match;
    }

    template <class T>
    std::vector<Ref<T>> allInChildren() const {
        std::vector<Ref<T>> all;
        forEachComponentBelow([&all](Component& component) {
            if (T* match = dynamic_cast<T*>(&component)) all.emplace_back(match);
        });
        return all;
    }

    template <class T>
    Ref<T> findInParents() const {
        const Ref<T> match = find<T>();
        return match || !parent_ ? match : parent_->findInParents<T>();
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;

    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    Object(World& world, std::string_view name, std::uint64_t order);

    const Placement& placement() const {
        if (moved_) updatePlacement();
        return placement_;
    }
    void updatePlacement() const;
    void markMoved();
    void updateActivity();
    void spreadActivity(std::vector<Component*>& affected);
    Component& attach(std::unique_ptr<Component> component);
    void forEachComponentBelow(const std::function<void(Component&)>& visit) const;
    [[noreturn]] void throwLacks(const std::type_info& type) const;

    World& world_;
    std::uint64_t order_;  ///< of making; lookups answer in this order
    const std::string* tag_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Placement placement_;
    mutable bool moved_ = true;  ///< if set, it is set on every descendant too

    bool active_ = true;
    bool activeInScene_ = true;
    bool persistent_ = false;
    bool keepsChildIndices_ = false;
    bool dying_ = false;
};

}  // namespace vx
