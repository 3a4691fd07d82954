#pragma once

#include <functional>
#include <string_view>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"

namespace vx {

/// A fixture with an empty world, and a finger to work its controls. A test fails on any handler error that it did not
/// declare.
class WorldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(faults::count() - faultsBefore_, expectedFaults) << faults::latest(); }

    /// Virtual, so that a fixture which draws as it steps draws through every wait and press here as well.
    virtual void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    void wait(Seconds real) { step(static_cast<int>(std::lround(real.count() * Time::framesPerSecond))); }
    /// Steps until `done` holds; false if `limit` of real time passes first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, Seconds limit = 10s) {
        const double deadline = world.time().realNow() + limit.count();
        while (!done() && world.time().realNow() < deadline) world.step();
        return done();
    }
    /// Steps until `done`, at most `limit` of real time at the frame rate; whether it came.
    bool until(const std::function<bool()>& done, Seconds limit) {
        for (int frames = 0; !done() && frames < limit.count() * Time::framesPerSecond; ++frames) step();
        return done();
    }

    /// Presses and lets go of the visible control with this text or name, as a finger would, held `heldFrames`.
    void tap(std::string_view label, int heldFrames = 6) {
        const auto found = world.service<Ui>().findControl(label);
        ASSERT_TRUE(found) << "no control " << label;
        const Vec2 at = found->rect.centre();
        world.service<Input>().fingerDown(1, at);
        step(heldFrames);
        world.service<Input>().fingerUp(1, at);
        step(2);
    }
    void tapIfShown(std::string_view label) {
        if (world.service<Ui>().findControl(label)) tap(label);
    }
    /// Clicks the button of this name, wherever it stands in the scene, and steps a frame.
    void press(std::string_view name) {
        const Ref<Object> found = world.find(name);
        ASSERT_TRUE(found) << name;
        Button& button = found->get<Button>();
        ASSERT_TRUE(button.usable()) << name << " cannot be pressed";
        button.onClick();
        step();
    }

    World world;
    int expectedFaults = 0;

private:
    int faultsBefore_ = faults::count();
};

}  // namespace vx
