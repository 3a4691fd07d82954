/*
 * Plays clips on a rifle's Animation and reads the outcome from the local x of its child "Bolt",
 * which the clips slide. Each test starts clips by name, advances the world with step at 60 steps
 * a second, then checks play state, normalized time, weight and pose. "Bolt" is both the name of a
 * clip and of the child that the clips move. Control flows from play, crossFade or playQueued
 * through the stepped world to the pose, so an expected x follows directly from the steps taken.
 */
#include "platform/animation/animation.h"

#include "support/world_test.h"

namespace vx {
namespace {

/// A clip that slides the child "Bolt" along X from `from` to `to` over its length.
ClipPtr slide(const std::string& name, float seconds, Wrap wrap, float from, float to) {
    // The second key sits exactly at the clip's length, so x is a straight line over normalized
    // time: halfway through a slide from 0 to -1 the child stands at -0.5.
    auto clip = std::make_shared<Clip>(name, Seconds{seconds}, wrap);
    clip->position("Bolt", {{0, {from, 0, 0}}, {seconds, {to, 0, 0}}}, Interpolation::Linear);
    return clip;
}

class AnimationTest : public WorldTest {
protected:
    void SetUp() override {
        world.build([this](World& w) {
            Object& rifle = w.create("Rifle");
            bolt = &rifle.addChild("Bolt");
            animation = &rifle.add<Animation>();
            // With this left on, the first clip added would start by itself, as the "Door" test
            // shows. Off, the tests begin with nothing playing.
            animation->playAutomatically = false;
            // "Bolt" and "Reload" slide in opposite directions, so the sign and size of x show how
            // much each adds to a blend, while "Idle" pins x at 0.
            animation->add(slide("Idle", 2, Wrap::Loop, 0, 0))
                .add(slide("Bolt", 1, Wrap::Once, 0, 1))
                .add(slide("Reload", 1, Wrap::Once, 0, -1));
        });
    }

    float boltX() const { return bolt->localPosition().x; }

    Animation* animation = nullptr;
    Object* bolt = nullptr;
};

TEST_F(AnimationTest, AFreshPlayRewindsButPlayingAgainDoesNot) {
    animation->play("Bolt");
    step(30);
    EXPECT_NEAR((*animation)["Bolt"].normalizedTime(), 0.5f, 1e-4f);
    animation->play("Bolt");
    // A cross-fade to the clip that already plays must not rewind it either.
    animation->crossFade("Bolt", 0.2s);
    EXPECT_NEAR((*animation)["Bolt"].normalizedTime(), 0.5f, 1e-4f);

    animation->stop("Bolt");
    animation->play("Bolt");
    EXPECT_EQ((*animation)["Bolt"].normalizedTime(), 0);
}

TEST_F(AnimationTest, AClipThatPlaysOnceCanBeReadAtItsEnd) {
    animation->play("Bolt");
    // 59 of the clip's 60 steps leave it just short of its end; the two after that carry it past.
    step(59);
    EXPECT_TRUE(animation->isPlaying("Bolt"));
    step(2);
    EXPECT_FALSE(animation->isPlaying());
    // The comparison is exact although 61 steps ran: the time is held at the end, neither running
    // on to 61/60 nor falling back to 0.
    EXPECT_EQ((*animation)["Bolt"].normalizedTime(), 1);
    EXPECT_FLOAT_EQ(boltX(), 1) << "it holds its last pose";

    step(10);
    EXPECT_EQ((*animation)["Bolt"].normalizedTime(), 1);
    animation->play("Bolt");
    EXPECT_EQ((*animation)["Bolt"].normalizedTime(), 0) << "the next play starts it over";
}

TEST_F(AnimationTest, LoopingClipsCountTheirCycles) {
    animation->play("Idle");
    step(300);
    // 300 steps are 5 s of a 2 s clip, so 2.5 cycles. The whole cycles are kept; a time wrapped
    // into the clip would read 0.5.
    EXPECT_NEAR((*animation)["Idle"].normalizedTime(), 2.5f, 1e-3f);
    EXPECT_TRUE(animation->isPlaying("Idle"));
}

TEST_F(AnimationTest, CrossFadeShiftsTheWeightAndBlendsThePose) {
    animation->play("Reload");
    step(30);  // the bolt stands at -0.5
    animation->crossFade("Bolt", 0.5s);
    EXPECT_EQ((*animation)["Bolt"].normalizedTime(), 0);

    // 0.25 s is half of the fade, hence equal weights. "Reload" keeps running while it fades, from
    // 0.5 to 0.75, so x is 0.5 * 0.25 - 0.5 * 0.75 = -0.25.
    step(15);
    EXPECT_NEAR((*animation)["Bolt"].weight(), 0.5f, 1e-4f);
    EXPECT_NEAR((*animation)["Reload"].weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(boltX(), 0.5f * 0.25f + 0.5f * -0.75f, 1e-3f);

    step(15);
    EXPECT_FALSE(animation->isPlaying("Reload")) << "stops once faded out";
    EXPECT_FLOAT_EQ((*animation)["Bolt"].weight(), 1);
    EXPECT_NEAR(boltX(), 0.5f, 1e-3f);
}

TEST_F(AnimationTest, AFadeFromNothingStartsFromThePoseThatWasLeft) {
    bolt->setLocalPosition({4, 0, 0});
    animation->crossFade("Idle", 0.5s);
    // One step is a thirtieth of the 0.5 s fade, which leaves the bolt near 4 * 29/30 = 3.87. A
    // fade that ignored the standing pose would drop it to 0 at once.
    step();
    EXPECT_GT(boltX(), 3.5f);
    step(30);
    EXPECT_FLOAT_EQ(boltX(), 0);
}

TEST_F(AnimationTest, AQueuedClipWaitsForTheEndOfWhatPlays) {
    animation->play("Bolt");
    step(30);
    animation->playQueued("Reload");
    // 30 + 29 steps leave "Bolt" one step from its end, so the queue must still hold. Three more
    // pass the end and give "Reload" at most a few hundredths of its second.
    step(29);
    EXPECT_FALSE(animation->isPlaying("Reload"));
    EXPECT_TRUE(animation->isPlaying("Bolt"));
    step(3);
    EXPECT_TRUE(animation->isPlaying("Reload"));
    EXPECT_FALSE(animation->isPlaying("Bolt"));
    EXPECT_LT((*animation)["Reload"].normalizedTime(), 0.05f);

    // "Idle" loops, so if it were still queued it would be playing once "Bolt" ends after 60 of
    // the 70 steps.
    animation->playQueued("Idle");
    animation->play("Bolt");
    step(70);
    EXPECT_FALSE(animation->isPlaying()) << "a play drops what was queued";
}

TEST_F(AnimationTest, WithNothingPlayingAQueuedClipStartsAtOnce) {
    animation->playQueued("Idle");
    step();
    EXPECT_TRUE(animation->isPlaying("Idle"));
}

TEST_F(AnimationTest, EachClipHasItsOwnSpeed) {
    (*animation)["Bolt"].speed = 2;
    animation->play("Bolt");
    // Speed 2 brings the 1 s clip to its end after 30 steps; one more makes sure that it has
    // stopped.
    step(31);
    EXPECT_FALSE(animation->isPlaying());

    (*animation)["Reload"].speed = -1;
    animation->play("Reload");
    EXPECT_EQ((*animation)["Reload"].normalizedTime(), 1) << "a clip played backwards starts at its end";
    // Half a second backwards from the end at x = -1 gives -0.5.
    step(30);
    EXPECT_NEAR(boltX(), -0.5f, 1e-3f);
}

TEST_F(AnimationTest, NormalizedTimeCanBeSet) {
    animation->play("Bolt");
    (*animation)["Bolt"].setNormalizedTime(0.75f);
    // The step first advances the time that was set and then poses, so x includes one extra frame
    // of 1/60.
    step();
    EXPECT_NEAR(boltX(), 0.75f + 1.0f / 60, 1e-4f);
}

TEST_F(AnimationTest, StandsStillAtTimeScaleZeroUnlessUnscaled) {
    world.time().scale = 0;
    animation->play("Bolt");
    step(30);
    EXPECT_EQ((*animation)["Bolt"].time(), 0);

    // The 30 steps taken while time stood still are not made up for: the next 30 give 0.5, not 1.
    animation->unscaled = true;
    step(30);
    EXPECT_NEAR((*animation)["Bolt"].normalizedTime(), 0.5f, 1e-4f);
}

TEST_F(AnimationTest, PlaysTheDefaultClipWhenItStarts) {
    Animation* automatic = nullptr;
    world.build([&](World& w) {
        automatic = &w.create("Door").add<Animation>();
        automatic->add(slide("Open", 1, Wrap::Once, 0, 1)).add(slide("Shut", 1, Wrap::Once, 1, 0));
    });
    // No clip is named here: the first one added becomes the default and starts, and setClip
    // changes what a play without a name uses.
    step();
    EXPECT_EQ(automatic->clip(), "Open");
    EXPECT_TRUE(automatic->isPlaying("Open"));
    automatic->setClip("Shut");
    automatic->play();
    EXPECT_TRUE(automatic->isPlaying("Shut"));
}

TEST_F(AnimationTest, EventsCallTheirHandlersAfterThePose) {
    auto clip = std::make_shared<Clip>("Cycle", 1s, Wrap::Loop);
    clip->position("Bolt", {{0, {0, 0, 0}}, {1, {1, 0, 0}}}, Interpolation::Linear).event(0.5s, "Eject");
    animation->add(clip);
    std::vector<float> seen;
    animation->events.on("Eject", [&] { seen.push_back(boltX()); });
    animation->events.on("Unheard", [] { FAIL(); });

    animation->play("Cycle");
    // 140 steps are about 2.33 s, which crosses the event at 0.5 and 1.5 s but not at 2.5 s.
    step(140);
    ASSERT_EQ(seen.size(), 2U);
    // The tolerance leaves room for one frame, 1/60, between the event's moment and the pose the
    // handler sees.
    EXPECT_NEAR(seen[0], 0.5f, 0.02f);
}

TEST_F(AnimationTest, UnknownClipsAreErrorsThatNameThem) {
    EXPECT_FALSE(animation->has("Fire"));
    try {
        animation->play("Fire");
        FAIL();
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Rifle has no clip \"Fire\"");
    }
    // The index operator throws as well and does not create a state for an unknown name; has is
    // the way to ask without an error.
    EXPECT_THROW((*animation)["Fire"], std::out_of_range);
}

TEST_F(AnimationTest, FieldTracksBlendThroughTheirSetter) {
    struct Lamp : Component {
        float intensity = 0;
        void setIntensity(float value) { intensity = value; }
    };
    Lamp* lamp = nullptr;
    world.build([&](World&) { lamp = &bolt->add<Lamp>(); });
    auto dim = std::make_shared<Clip>("Dim", 1s, Wrap::ClampForever);
    // The track finds its component by the child's name and the type Lamp, and hands each sampled
    // value to the setter.
    dim->field<Lamp>("Bolt", "intensity", &Lamp::setIntensity, {{0, 2}, {1, 0}});
    animation->add(dim);
    animation->play("Dim");
    step(30);
    EXPECT_NEAR(lamp->intensity, 1, 1e-3f);
    // At 1.5 s the clip is past its end: ClampForever holds the last key like Once, but still
    // counts as playing.
    step(60);
    EXPECT_FLOAT_EQ(lamp->intensity, 0);
    EXPECT_TRUE(animation->isPlaying("Dim"));
}

}  // namespace
}  // namespace vx
