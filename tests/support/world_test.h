#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/scene/component.h"

namespace vx {

/// A fixture with an empty world. A test fails on any handler error that it did not declare.
class WorldTest : public testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(faults::count() - faultsBefore_, expectedFaults) << faults::latest(); }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step();
    }
    void wait(Seconds real) { step(static_cast<int>(std::lround(real.count() * Time::framesPerSecond))); }
    /// Steps until `done` holds; false if `limit` of real time passes first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, Seconds limit = 10s) {
        const double deadline = world.time().realNow() + limit.count();
        while (!done() && world.time().realNow() < deadline) world.step();
        return done();
    }

    World world;
    int expectedFaults = 0;

private:
    int faultsBefore_ = faults::count();
};

}  // namespace vx
