/*
 * Drives a simulated hand in an otherwise empty world and measures its timing in frames, at 60 to
 * the second. Taps, drags and key presses are queued first and then played out, with beforeFrame()
 * called ahead of each world step so that the step sees the hand's input. Limits given in seconds
 * or in pixels per second are turned into frames before they are compared.
 */
#include "playtest/hand.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace vx::playtest {
namespace {

/// What the game saw of the hand, frame by frame.
struct Seen {
    std::vector<std::int64_t> downFrames;
    std::vector<std::int64_t> upFrames;
    float fastestMove = 0;  ///< pixels in one frame
};

// Reads the touches after each step, so the recorded numbers are those of the frames in which the
// game saw them. The largest movement is taken over all touches and phases.
Seen watch(World& world, Hand& hand, int frames) {
    Seen seen;
    const Input& input = world.service<Input>();
    for (int i = 0; i < frames; ++i) {
        hand.beforeFrame();
        world.step();
        for (const Touch& touch : input.touches()) {
            if (touch.phase == TouchPhase::Began) seen.downFrames.push_back(world.time().frame());
            if (touch.phase == TouchPhase::Ended) seen.upFrames.push_back(world.time().frame());
            seen.fastestMove = std::max(seen.fastestMove, glm::length(touch.delta));
        }
    }
    return seen;
}

TEST(Hand, TapsAfterAReactionAndHoldsForAMoment) {
    World world;
    Hand hand{world, 3};
    hand.tap({100, 100});
    hand.tap({200, 100});
    const Seen seen = watch(world, hand, 120);
    EXPECT_TRUE(hand.idle());
    ASSERT_EQ(seen.downFrames.size(), 2U);
    ASSERT_EQ(seen.upFrames.size(), 2U);
    EXPECT_GE(seen.downFrames[0], Hand::fastestReaction * 60);
    // The extra frame leaves room for rounding a reaction time up to a whole frame.
    EXPECT_LE(seen.downFrames[0], Hand::slowestReaction * 60 + 1);
    // At 60 frames a second 60 ms is 3.6 frames, so at least 3 must lie between down and up.
    EXPECT_GE(seen.upFrames[0] - seen.downFrames[0], 3) << "held at least 60 ms";
    // The second tap was queued at once, yet it must wait for the first to lift and for a new
    // reaction.
    EXPECT_GE(seen.downFrames[1] - seen.upFrames[0], Hand::fastestReaction * 60 - 1);
}

TEST(Hand, DragsNoFasterThanAFinger) {
    World world;
    Hand hand{world, 3};
    hand.drag({0, 0}, {1200, 0});
    const Seen seen = watch(world, hand, 120);
    EXPECT_TRUE(hand.idle());
    EXPECT_GT(seen.fastestMove, 0);
    // 1200 pixels in 0.8 s is 1500 a second, or 25 a frame; the small addition absorbs
    // floating-point error.
    EXPECT_LE(seen.fastestMove, Hand::dragSpeed / 60 + 0.01f);
    ASSERT_EQ(seen.upFrames.size(), 1U);
    EXPECT_GE(seen.upFrames[0] - seen.downFrames[0], 48) << "1200 pixels take 0.8 s";
}

TEST(Hand, TheSeedSetsTheTiming) {
    // Builds a new world and hand for each call, so that the seed is all that differs between two
    // runs.
    const auto firstTap = [](std::uint64_t seed) {
        World world;
        Hand hand{world, seed};
        for (int i = 0; i < 5; ++i) hand.press(Key::Space);
        std::vector<std::int64_t> presses;
        for (int i = 0; i < 300; ++i) {
            hand.beforeFrame();
            world.step();
            if (world.service<Input>().pressed(Key::Space)) presses.push_back(world.time().frame());
        }
        return presses;
    };
    EXPECT_EQ(firstTap(1), firstTap(1));
    EXPECT_NE(firstTap(1), firstTap(2));
    // All five presses must arrive within the 300 frames, so the comparisons above are not between
    // empty lists.
    EXPECT_EQ(firstTap(1).size(), 5U);
}

}  // namespace
}  // namespace vx::playtest
