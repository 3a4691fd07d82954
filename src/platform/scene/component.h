#pragma once

#include <functional>

#include "platform/base/faults.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace vx {

class Collider;
class Overlay;
struct Collision;

/// A behaviour on an object. Override the handlers it needs; an error in one ends that handler and nothing else.
/// `object()` and `world()` are usable from `created` on, not in the constructor.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene, and created.
    bool live() const { return live_; }

protected:
    Time& time() const { return world().time(); }
    Random& random() const { return world().random(); }
    template <class T>
    T& service() const {
        return world().service<T>();
    }

    /// Calls `step` after `delay` of game time, even if the component is disabled or inactive by then.
    TaskId after(Seconds delay, std::function<void()> step);
    template <class Self>
    TaskId after(Seconds delay, void (Self::*step)()) {
        return after(delay, bound(step));
    }
    template <class Self>
    TaskId every(Seconds first, Seconds interval, void (Self::*step)()) {
        return world().scheduler().post(*this, first, interval, bound(step));
    }
    /// Runs a routine to its first wait at once. It ends when the object is deactivated.
    TaskId run(Routine routine);
    void stop(TaskId task);
    void stopRoutines();

    /// An error ends only `block`, and the handler carries on.
    template <class Block>
    void guard(Block&& block) const {
        guarded(name(), block);
    }

private:
    friend class Object;
    friend class World;
    friend class Physics;

    /// Once, when the object is first active, even if the component is disabled.
    virtual void created() {}
    virtual void onEnabled() {}
    virtual void onDisabled() {}
    /// Once, before its first frame, after everything loaded with it was created.
    virtual void start() {}
    /// Only if it was created.
    virtual void onDestroyed() {}

    // The passes of a frame, in order. A component drops out of those that it does not override.
    virtual void physicsStep() { skip(Pass::PhysicsStep); }
    virtual void frame() { skip(Pass::Frame); }
    virtual void animate() { skip(Pass::Animate); }
    virtual void afterFrame() { skip(Pass::AfterFrame); }
    virtual void drawOverlay(Overlay& /*overlay*/) { skip(Pass::Overlay); }

    /// `other` entered a trigger on this object, or this object entered the trigger `other`.
    virtual void onTrigger(Collider& /*other*/) {}
    virtual void onTriggerLeft(Collider& /*other*/) {}
    virtual void onCollision(const Collision& /*collision*/) {}

    /// The application lost or regained the focus, which is also its pause.
    virtual void onFocus(bool /*focused*/) {}
    virtual void onQuit() {}

    template <class Self>
    std::function<void()> bound(void (Self::*step)()) {
        return [self = static_cast<Self*>(this), step] { (self->*step)(); };
    }
    void skip(Pass pass) { skipped_ |= 1U << static_cast<unsigned>(pass); }
    bool skips(Pass pass) const { return (skipped_ & 1U << static_cast<unsigned>(pass)) != 0; }
    /// Runs the handlers that a change of activity calls for.
    void refresh();

    Object* object_ = nullptr;
    std::uint64_t order_ = 0;  ///< of adding; components run in this order
    unsigned skipped_ = 0;
    bool enabled_ = true;
    bool built_ = false;  ///< its fields are set
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool hasRoutines_ = false;
};

}  // namespace vx
