#pragma once

#include "campaigns/second/outcome.h"
#include "core/hud/level_loading.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "support/world_test.h"

namespace vx {

/// A world with the outcome channel cleared, people to watch, and intruders that walk into a volume at the origin.
class SecondTest : public WorldTest {
protected:
    void SetUp() override {
        level_loading::failed = false;
        outcome_channel::write(world, outcome_channel::none);
    }
    std::string channel() { return outcome_channel::read(world); }
    /// A word was written, and by which route a failure came.
    bool wrongKill() const { return !level_loading::failed; }

    Object& person(std::string_view name) { return world.create(name).setPosition({40, 0, 40}); }
    /// The watcher's or script's host, with a trigger volume.
    Object& zone(std::string_view name = "Zone") {
        Object& host = world.create(name);
        host.add<BoxCollider>(Vec3{2}).trigger = true;
        return host;
    }
    /// Walks something tagged `tag` into the volume at the origin and leaves it there.
    Object& enter(std::string_view tag) {
        Object& intruder = world.create(fmt::format("Intruder {}", tag)).setTag(tag).setPosition({0, 0, -4});
        intruder.add<BoxCollider>(Vec3{0.5f});
        step();
        for (int i = 0; i < 4; ++i) {
            intruder.setPosition(intruder.position() + Vec3{0, 0, 1});
            wait(0.05s);
        }
        return intruder;
    }
};

}  // namespace vx
