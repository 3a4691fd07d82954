#include <stdexcept>

#include "support/world_test.h"

namespace vx {
namespace {

class Dummy : public Component {};

/// Uses a link on every frame, as scripts do with links to people who may have died.
class Watcher : public Component {
public:
    Ref<Object> target;
    int framesSeen = 0;

private:
    void frame() override {
        target->setLocalPosition({1, 0, 0});  // throws once the target is gone
        ++framesSeen;
    }
};

using References = WorldTest;

TEST_F(References, LinkReadsAsAbsentOnceItsTargetIsDestroyedEvenWhenItsSlotIsReused) {
    Ref<Object> old = world.create("old");
    Ref<Dummy> part = old->add<Dummy>();
    old->destroy();
    step();
    EXPECT_FALSE(old);
    EXPECT_FALSE(part);
    // The freed slots are taken by new objects; the old links must not see them.
    for (int i = 0; i < 8; ++i) world.create("new");
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_THROW(*old, std::runtime_error);
}

TEST_F(References, UsingAnAbsentLinkEndsOnlyThatHandler) {
    expectedFaults = 1;
    Ref<Object> target = world.create("Real Target");
    Watcher* watcher = nullptr;
    world.build([&](World& w) {
        watcher = &w.create("watcher").add<Watcher>();
        watcher->target = target;
    });
    step(2);
    target->destroy();
    step();  // the frame runs before the destruction at its end
    EXPECT_EQ(watcher->framesSeen, 3);
    step();
    EXPECT_EQ(watcher->framesSeen, 3);
    EXPECT_NE(faults::latest().find("Real Target"), std::string::npos) << faults::latest();
}

TEST_F(References, ErrorsNameTheMissingThingAndIndexOutOfRangeIsAnError) {
    Object& parent = world.create("Paths Run");
    EXPECT_THROW(parent.child(0), std::out_of_range);
    const Ref<Object> none = world.find("Nobody");
    try {
        *none;
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Nobody"), std::string::npos);
    }
}

TEST_F(References, LookupsSeeActiveObjectsOnlyOldestFirst) {
    Object& a = world.create("Enemy");
    Object& b = world.create("Enemy");
    a.setTag("Criminal");
    b.setTag("Criminal");
    EXPECT_EQ(world.find("Enemy").get(), &a);
    a.setActive(false);
    EXPECT_EQ(world.find("Enemy").get(), &b);
    EXPECT_EQ(world.allWithTag("Criminal").size(), 1U);
    a.setActive(true);
    EXPECT_EQ(world.allWithTag("Criminal").front().get(), &a);
}

}  // namespace
}  // namespace vx
