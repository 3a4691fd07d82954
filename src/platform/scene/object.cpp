/*
 * Keeps objects in a tree and derives their world poses from local ones on demand. A local setter
 * stores its value and marks the branch as moved; the next reading of the world pose recomputes it
 * from the parent's, which is brought up to date first. World-space setters convert into the
 * parent's space and end in the local ones. Activity spreads down the branch at once instead, and
 * components are refreshed after the whole branch has switched.
 */
#include "platform/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/component.h"

namespace vx {
namespace {

/// A scale of zero hides an object; nothing can be measured against it.
Vec3 divide(Vec3 value, Vec3 scale) { return value / glm::mix(scale, Vec3{1}, glm::equal(scale, Vec3{})); }

}  // namespace

Object::Object(World& world, std::string_view name, std::uint64_t order)
    : world_(world), order_(order), tag_(intern("")) {
    // Links copy this pointer, so they can still name the object after it is gone; interned texts
    // are not freed during the run.
    handle_.name = intern(name);
}

Object::~Object() = default;

Object& Object::setTag(std::string_view tag) {
    world_.retag(*this, intern(tag));
    return *this;
}

Object& Object::setActive(bool active) {
    active_ = active;
    updateActivity();
    return *this;
}

void Object::updateActivity() {
    // The whole branch changes first, so that no handler sees it half switched.
    std::vector<Component*> affected;
    spreadActivity(affected);
    // The walk collects object by object; sorting puts the components back into the order in which
    // they were attached.
    std::ranges::sort(affected, {}, &Component::order_);
    for (Component* component : affected) component->refresh();
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool now = active_ && !dying_ && (!parent_ || parent_->activeInScene_);
    // An unchanged object ends the walk, since nothing below it can change either: a child
    // switched off by itself stays off when its parent comes on.
    if (now == activeInScene_) return;
    activeInScene_ = now;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->spreadActivity(affected);
}

void Object::destroy() { world_.doomed_.emplace_back(this); }

void Object::destroyAfter(Seconds delay) {
    world_.expiring_.push_back({this, world_.time().now() + delay.count(), world_.time().frame()});
}

Object& Object::addChild(std::string_view name, Vec3 localPosition, Vec3 localEuler) {
    Object& child = world_.create(name);
    child.parent_ = this;
    child.activeInScene_ = activeInScene_;
    children_.push_back(&child);
    return child.setLocalPosition(localPosition).setLocalEuler(localEuler);
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

void Object::setParent(Object* parent) {
    if (parent == parent_) return;
    // Checked before anything changes, so a throw leaves the tree intact; a loop would make `root`
    // and `isWithin` recurse without end.
    if (parent && parent->isWithin(*this)) throw std::runtime_error('"' + name() + "\" cannot be put inside itself");
    // The world pose has to be read while the old parent is still in place.
    const Placement before = placement();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    setLocalScale(parent_ ? divide(before.scale, parent_->scale()) : before.scale);
    setPose({before.position, before.rotation});
    updateActivity();
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range(fmt::format("\"{}\" has no child {}", name(), index));
    }
    return *children_[index];
}

Ref<Object> Object::childNamed(std::string_view name) const {
    for (Object* child : children_) {
        if (child->name() == name) return child;
    }
    return Ref<Object>::missing(intern(name));
}

Ref<Object> Object::descendantNamed(std::string_view name) const {
    // Direct children win over anything deeper, but then each child's whole branch is searched in
    // turn, so a deep match under the first beats a shallower one under the second.
    Ref<Object> match = childNamed(name);
    for (auto child = children_.begin(); !match && child != children_.end(); ++child) {
        match = (*child)->descendantNamed(name);
    }
    return match;
}

Object& Object::keepChildIndices() {
    keepsChildIndices_ = true;
    return *this;
}

Object& Object::setLocalPosition(Vec3 position) {
    localPosition_ = position;
    markMoved();
    return *this;
}

Object& Object::setLocalRotation(Quat rotation) {
    // `toLocal` and `setRotation` use the conjugate as the inverse, which holds for unit
    // quaternions only.
    localRotation_ = glm::normalize(rotation);
    markMoved();
    return *this;
}

Object& Object::setLocalScale(Vec3 scale) {
    localScale_ = scale;
    markMoved();
    return *this;
}

Mat4 Object::matrix() const {
    const Placement& p = placement();
    const glm::mat3 axes = glm::mat3_cast(p.rotation);
    return {Vec4{axes[0] * p.scale.x, 0}, Vec4{axes[1] * p.scale.y, 0}, Vec4{axes[2] * p.scale.z, 0},
            Vec4{p.position, 1}};
}

Object& Object::setPosition(Vec3 position) { return setLocalPosition(parent_ ? parent_->toLocal(position) : position); }

Object& Object::setRotation(Quat rotation) {
    return setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Object::toWorld(Vec3 localPoint) const { return position() + rotation() * (scale() * localPoint); }

Vec3 Object::toLocal(Vec3 worldPoint) const {
    // Undoes `toWorld` in reverse order: at position 10 with scale 2 and no turn, world 14 becomes
    // local 2.
    return divide(glm::conjugate(rotation()) * (worldPoint - position()), scale());
}

Object& Object::lookAt(Vec3 point) {
    const Vec3 direction = unitOrZero(point - position());
    return direction == Vec3{} ? *this : setRotation(lookRotation(direction));
}

void Object::rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }

void Object::rotateAround(Vec3 centre, Vec3 about, float degrees) {
    const Quat swing = turn(degrees, about);
    setPose({centre + swing * (position() - centre), swing * rotation()});
}

void Object::updatePlacement() const {
    placement_.position = parent_ ? parent_->toWorld(localPosition_) : localPosition_;
    placement_.rotation = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    placement_.scale = parent_ ? parent_->scale() * localScale_ : localScale_;
    // Counts recomputations, not setter calls: three moves between two readings raise it by one.
    ++placement_.version;
    moved_ = false;
}

void Object::markMoved() {
    // A marked object has no clean descendant, because a child that recomputes brings its parents
    // up to date first. Repeated moves without a reading therefore stop here.
    if (moved_) return;
    moved_ = true;
    for (Object* child : children_) child->markMoved();
}

Component& Object::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Must precede `enlist`, whose link copies the handle with the name in it.
    component->handle_.name = handle_.name;
    world_.enlist(*component);
    return *components_.emplace_back(std::move(component));
}

void Object::forEachComponentBelow(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components_) visit(*component);
    for (const Object* child : children_) child->forEachComponentBelow(visit);
}

void Object::throwLacks(const std::type_info& type) const {
    throw std::runtime_error(fmt::format("\"{}\" has no component {}", name(), type.name()));
}

}  // namespace vx
