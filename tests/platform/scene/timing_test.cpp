/*
 * Checks on which frame the world's scheduler runs delayed calls and resumes routines. A helper
 * component posts work through after() and run(), and each piece appends its name and the current
 * frame to one list, so a single comparison covers both timing and order. The work is posted after
 * the world is built, and the world is then stepped by a fixed number of frames.
 */
#include <string>
#include <vector>

#include "support/world_test.h"

namespace vx {
namespace {

/// Posts delayed calls and routines, and writes down when each one ran.
class Clockwork : public Component {
public:
    std::vector<std::string> ran;

    void postStep(Seconds delay) { after(delay, &Clockwork::step); }
    void postChain() { after(0s, &Clockwork::chained); }
    TaskId startWaiting(Wait wait) { return run(waitThenNote(wait)); }

private:
    void step() { ran.push_back(fmt::format("step@{}", time().frame())); }
    void chained() {
        ran.push_back(fmt::format("first@{}", time().frame()));
        after(0s, &Clockwork::step);  // never inside the call that posted it
    }
    Routine waitThenNote(Wait wait) {
        co_await wait;
        ran.push_back(fmt::format("woke@{}", time().frame()));
    }
};

using Timing = WorldTest;

TEST_F(Timing, DelayedCallsRunInDueOrderThenPostingOrder) {
    Clockwork& clock = world.create("clock").add<Clockwork>();
    world.build([](World&) {});
    clock.postStep(0.5s);
    clock.postStep(0.25s);
    clock.postChain();
    step(40);
    // At sixty frames a second 0.25 s falls on frame 15 and 0.5 s on frame 30, although the longer
    // delay was posted first. The chain starts on frame 1, and its zero delay still costs a frame.
    EXPECT_EQ(clock.ran, (std::vector<std::string>{"first@1", "step@2", "step@15", "step@30"}));
}

TEST_F(Timing, TimeScaleZeroStopsGameTimeButNotRealTime) {
    Clockwork& clock = world.create("clock").add<Clockwork>();
    world.build([](World&) {});
    clock.postStep(0.1s);
    clock.startWaiting(gameTime(0.1s));
    clock.startWaiting(realTime(0.1s));
    world.time().scale = 0;
    step(30);
    EXPECT_EQ(clock.ran, (std::vector<std::string>{"woke@6"}));
    world.time().scale = 1;
    step(10);
    // Game time stood still until frame 30, so both 0.1 s delays end 6 frames later, the call
    // before the routine, as they were started.
    EXPECT_EQ(clock.ran, (std::vector<std::string>{"woke@6", "step@36", "woke@36"}));
}

TEST_F(Timing, RoutinesEndWhenTheirObjectIsDeactivatedButCallsGoOn) {
    Object& holder = world.create("holder");
    Clockwork& clock = holder.add<Clockwork>();
    world.build([](World&) {});
    clock.startWaiting(gameTime(0.2s));
    clock.postStep(0.2s);
    holder.setActive(false);
    step(30);
    EXPECT_EQ(clock.ran, (std::vector<std::string>{"step@12"}));
}

TEST_F(Timing, TasksDieWithTheirOwner) {
    // Held by a Ref, because the last check asks whether the object is gone.
    Ref<Object> holder = world.create("holder");
    Clockwork& clock = holder->add<Clockwork>();
    world.build([](World&) {});
    clock.postStep(0.1s);
    clock.startWaiting(gameTime(0.1s));
    holder->destroy();
    step(30);  // a call into a destroyed component would be undefined behaviour, caught by the sanitizers
    EXPECT_FALSE(holder);
}

TEST_F(Timing, StoppedRoutineNeverResumes) {
    Clockwork& clock = world.create("clock").add<Clockwork>();
    world.build([](World&) {});
    const TaskId task = clock.startWaiting(nextFrame());
    world.scheduler().stop(task);
    step(3);
    EXPECT_TRUE(clock.ran.empty());
}

}  // namespace
}  // namespace vx
