#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/world_test.h"

namespace vx {

/// Writes down every contact its object hears of, as "enter Other", "leave Other" or "hit Other".
class ContactLog : public Component {
public:
    std::vector<std::string> heard;
    std::function<void(Collider&)> onEnter;  ///< runs inside the trigger handler

private:
    void onTrigger(Collider& other) override {
        heard.push_back("enter " + other.name());
        if (onEnter) onEnter(other);
    }
    void onTriggerLeft(Collider& other) override { heard.push_back("leave " + other.name()); }
    void onCollision(const Collision& collision) override {
        heard.push_back("hit " + collision.collider.name());
        normals.push_back(collision.normal);
    }

public:
    std::vector<Vec3> normals;
};

/// A world with a physics service and a few builders for the things that tests place in it.
class PhysicsTest : public WorldTest {
protected:
    Physics& physics() { return world.service<Physics>(); }

    Object& box(std::string_view name, Vec3 at, Vec3 size, bool trigger = false) {
        Object& object = world.create(name).setPosition(at);
        object.add<BoxCollider>(size).trigger = trigger;
        return object;
    }
    Object& ground() { return box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
    ContactLog& log(Object& object) { return object.add<ContactLog>(); }
};

}  // namespace vx
