/*
 * Exercises Clip alone, with no world to advance it: mapping a playback time into the clip,
 * sampling tracks, reporting events and refusing bad input. Tracks are sampled by index in the
 * order they were added, and a sample is a Vec4 that holds either a position in x, y, z or a whole
 * quaternion. Times are passed in directly, so results do not depend on any frame rate.
 */
#include "platform/animation/clip.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

TEST(ClipTest, WrapModesMapPlaybackTimeIntoTheClip) {
    struct Case {
        Wrap wrap;
        float time;
        float local;
    };
    // The clip lasts 2 s. Loop at -0.5 counts back from the end to 1.5. PingPong at 2.5 is half a
    // second into the way back, also 1.5, and at 4.5 it has finished a round trip of 4 s and
    // stands at 0.5.
    const Case cases[] = {
        {Wrap::Once, 0.5f, 0.5f},         {Wrap::Once, 3.0f, 2.0f},     {Wrap::Once, -1.0f, 0.0f},
        {Wrap::ClampForever, 9.0f, 2.0f}, {Wrap::Loop, 2.5f, 0.5f},     {Wrap::Loop, -0.5f, 1.5f},
        {Wrap::PingPong, 2.5f, 1.5f},     {Wrap::PingPong, 4.5f, 0.5f}, {Wrap::PingPong, 3.0f, 1.0f},
    };
    for (const Case& each : cases) {
        const Clip clip("Cycle", 2s, each.wrap);
        EXPECT_NEAR(clip.localTime(each.time), each.local, 1e-5f)
            << "wrap " << static_cast<int>(each.wrap) << " at " << each.time;
    }
}

TEST(ClipTest, TracksPassThroughTheirKeys) {
    Clip clip("Nod", 2s);
    clip.position("Head", {{0, {0, 0, 0}}, {1, {2, 0, 0}}, {2, {0, 0, 0}}})
        .position("Hand", {{0, {0, 0, 0}}, {1, {2, 0, 0}}}, Interpolation::Linear)
        .rotation("Neck", {{0, {0, 0, 0}}, {2, {0, 90, 0}}}, Interpolation::Linear);
    EXPECT_FLOAT_EQ(clip.sample(0, 1).x, 2);
    EXPECT_FLOAT_EQ(clip.sample(0, 2).x, 0);
    // The track "Hand" is linear from 0 to 2 over its first second, so a quarter of a second gives
    // 0.5.
    EXPECT_FLOAT_EQ(clip.sample(1, 0.25f).x, 0.5f);
    EXPECT_FLOAT_EQ(clip.sample(1, 5).x, 2) << "past the last key it holds";

    const Vec4 halfway = clip.sample(2, 1);
    // The sample keeps w last while the Quat is built with w first, so the parts have to be
    // reordered.
    const Quat turned{halfway.w, halfway.x, halfway.y, halfway.z};
    EXPECT_NEAR(toEuler(turned).y, 45, 1e-3f);
}

TEST(ClipTest, SmoothTracksSettleAtTheEndsAndFlowAcrossALoopsSeam) {
    Clip stops("Lift", 1s);
    stops.position("Box", {{0, {0, 0, 0}}, {1, {1, 0, 0}}});
    EXPECT_FLOAT_EQ(stops.sample(0, 0.5f).x, 0.5f);
    // With flat slopes at both keys the curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 =
    // 0.15625, where a straight line would give 0.25.
    EXPECT_NEAR(stops.sample(0, 0.25f).x, 0.15625f, 1e-5f) << "eases out of the first key";

    Clip loops("Sway", 2s, Wrap::Loop);
    // The first and last keys have the same value, so the loop has no jump; what is tested is that
    // its slope carries on across the seam.
    loops.position("Box", {{0, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1.5f, {-1, 0, 0}}, {2, {0, 0, 0}}});
    const float step = 0.01f;
    const float before = loops.sample(0, 2 - step).x;
    const float after = loops.sample(0, step).x;
    EXPECT_LT(before, 0);
    EXPECT_GT(after, 0);
    EXPECT_NEAR(after - 0, 0 - before, 2e-3f) << "the same slope on both sides of the seam";
}

TEST(ClipTest, EventsArePassedOnceEachTimePlaybackCrossesThem) {
    Clip loops("Walk", 1s, Wrap::Loop);
    loops.event(0.25s, "Left").event(0.75s, "Right");
    std::vector<std::string> heard;
    const auto record = [&heard](const std::string& name) { heard.push_back(name); };

    loops.eventsBetween(0, 0.5f, false, record);
    // The range is in unwrapped playback time and spans several cycles: it crosses 0.75, 1.25,
    // 1.75 and 2.25.
    loops.eventsBetween(0.5f, 2.3f, false, record);
    EXPECT_EQ(heard, (std::vector<std::string>{"Left", "Right", "Left", "Right", "Left"}));

    Clip once("Bolt", 1s);
    once.event(1s, "Done");
    heard.clear();
    // An event exactly on the end of the range is left out unless the third argument is true.
    once.eventsBetween(0.9f, 1, false, record);
    EXPECT_TRUE(heard.empty());
    once.eventsBetween(0.9f, 1, true, record);
    EXPECT_EQ(heard, std::vector<std::string>{"Done"}) << "the last moment counts when playback stops on it";
}

TEST(ClipTest, RejectsWhatCannotPlay) {
    EXPECT_THROW(Clip("Empty", 0s), std::invalid_argument);
    Clip clip("Jumbled", 1s);
    EXPECT_THROW(clip.position("Box", {{0.5f, {}}, {0.2f, {}}}), std::invalid_argument);
    EXPECT_THROW(clip.position("Box", {}), std::invalid_argument);
}

}  // namespace
}  // namespace vx
