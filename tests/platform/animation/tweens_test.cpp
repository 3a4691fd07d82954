/*
 * Starts tweens through the world's Tweens service, steps the world at 60 steps a second, and
 * checks the values they write to objects and components. A call such as moveX starts a tween, and
 * the calls chained to it set its ease, delay, clock or completion before the first step runs. Ids
 * and owning objects give control over running tweens, and count shows whether finished or killed
 * ones are gone.
 */
#include "platform/animation/tweens.h"

#include "platform/base/color.h"
#include "support/world_test.h"

namespace vx {
namespace {

class TweensTest : public WorldTest {
protected:
    void SetUp() override { dot = &world.create("Dot"); }

    Tweens& tweens() { return world.service<Tweens>(); }

    Object* dot = nullptr;
};

TEST_F(TweensTest, EasingShapesTheWayToTheTarget) {
    struct Case {
        Ease ease;
        float halfway;
    };
    const Case cases[] = {{Ease::Linear, 5}, {Ease::InQuad, 2.5f}, {Ease::OutQuad, 7.5f}, {Ease::InOutSine, 5}};
    for (const Case& each : cases) {
        // The same dot serves each case, so it must be back at the origin for the halfway values
        // to hold.
        dot->setPosition({});
        int completions = 0;
        tweens().moveX(*dot, 10, 1s).ease(each.ease).onComplete([&] { ++completions; });
        // At half time InQuad has covered 0.5² = 0.25 of the 10 units and OutQuad 0.75, while the
        // symmetric eases are at 5.
        step(30);
        EXPECT_NEAR(dot->position().x, each.halfway, 1e-3f) << "ease " << static_cast<int>(each.ease);
        // Step 59 must not complete the tween yet, and step 60 must land on the target and
        // complete it once.
        step(29);
        EXPECT_EQ(completions, 0);
        step();
        EXPECT_FLOAT_EQ(dot->position().x, 10);
        EXPECT_EQ(completions, 1);
        step(10);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(tweens().count(), 0);
    }
}

TEST_F(TweensTest, EachKindReachesItsTarget) {
    Object& other = world.create("Other");
    dot->setPosition({5, 0, 0});
    tweens().move(other, {1, 2, 3}, 0.5s);
    tweens().moveLocal(*dot, {0, 0, 4}, 0.5s);
    tweens().rotate(*dot, {0, 90, 0}, 0.5s);
    tweens().scale(*dot, {2, 2, 2}, 0.5s);
    // This starts when the move above is done and changes only y, so x = 1 and z = 3 remain from
    // that move.
    tweens().moveY(other, 7, 0.5s).delay(0.5s);
    step(60);
    EXPECT_NEAR(glm::distance(other.position(), Vec3{1, 7, 3}), 0, 1e-3f);
    EXPECT_EQ(dot->localPosition(), (Vec3{0, 0, 4}));
    EXPECT_NEAR(dot->localEuler().y, 90, 1e-3f);
    EXPECT_EQ(dot->localScale(), Vec3{2});
}

TEST_F(TweensTest, AfterADelayItStartsFromWhereTheObjectThenIs) {
    tweens().moveX(*dot, 10, 1s).ease(Ease::Linear).delay(0.5s);
    step(15);
    dot->setPosition({6, 0, 0});
    step(15);
    EXPECT_FLOAT_EQ(dot->position().x, 6);
    // The start is read when the delay ends, at x = 6, so halfway to 10 is 8. A start read when
    // the tween was made would give 5.
    step(30);
    EXPECT_NEAR(dot->position().x, 8, 1e-3f);
}

TEST_F(TweensTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
    Object& other = world.create("Other");
    tweens().moveX(*dot, 10, 1s);
    tweens().moveX(other, 10, 1s).unscaled();
    // The scale is changed after both tweens were started, so each must choose its clock while
    // running.
    world.time().scale = 0;
    step(60);
    EXPECT_EQ(dot->position().x, 0);
    EXPECT_FLOAT_EQ(other.position().x, 10);
}

TEST_F(TweensTest, ATweenDiesWithItsOwnerWithoutCompleting) {
    bool completed = false;
    tweens().moveX(*dot, 10, 1s).onComplete([&] { completed = true; });
    step(10);
    // The tween is dropped along with the object, and its completion must not run for an object
    // that is gone.
    dot->destroy();
    step(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens().count(), 0);
}

TEST_F(TweensTest, KillStopsWhereItStandsOrJumpsToTheEnd) {
    int completions = 0;
    const TweenId stopped = tweens().moveX(*dot, 10, 1s).ease(Ease::Linear).id();
    const TweenId finished = tweens().moveZ(*dot, 10, 1s).onComplete([&] { ++completions; }).id();
    step(30);
    EXPECT_TRUE(tweens().running(stopped));
    tweens().kill(stopped);
    // With true, the tween goes to its target and runs its completion inside this call: the checks
    // below come before any step. Without it, the value stays where it is.
    tweens().kill(finished, true);
    EXPECT_FALSE(tweens().running(stopped));
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(dot->position().z, 10);
    step(30);
    EXPECT_NEAR(dot->position().x, 5, 1e-3f);

    tweens().moveX(*dot, 0, 1s);
    tweens().scale(*dot, Vec3{3}, 1s);
    // Both tweens are killed before their first step, so neither the position nor the scale they
    // aim for is approached.
    tweens().killAll(*dot);
    step();
    EXPECT_NEAR(dot->position().x, 5, 1e-3f);
    EXPECT_EQ(tweens().count(), 0);
}

TEST_F(TweensTest, APunchShakesAndComesBackToRest) {
    dot->setLocalPosition({1, 1, 1});
    tweens().punchPosition(*dot, {4, 4, 4}, 1s, 10, 1);
    float furthest = 0;
    bool passedTheStart = false;
    // The loop stops one step short of the 1 s length, because the last step has to bring the dot
    // back to exactly where it started.
    for (int frame = 0; frame < 59; ++frame) {
        step();
        const float offset = dot->localPosition().x - 1;
        furthest = std::max(furthest, std::abs(offset));
        // The punch pushes towards larger x, so an offset below -0.5 proves a swing to the other
        // side.
        passedTheStart |= offset < -0.5f;
    }
    EXPECT_GT(furthest, 2);
    EXPECT_LE(furthest, 4);
    EXPECT_TRUE(passedTheStart) << "an elastic punch swings both ways";
    step();
    EXPECT_EQ(dot->localPosition(), Vec3{1});

    // The last argument is the elasticity: 1 above swings both ways, 0 here stays on the side of
    // the punch.
    tweens().punchScale(*dot, Vec3{1}, 1s, 4, 0);
    for (int frame = 0; frame < 60; ++frame) {
        step();
        EXPECT_GE(dot->localScale().x, 1 - 1e-5f) << "with no elasticity it never swings back past the start";
    }
}

TEST_F(TweensTest, FadesAnythingWithAnAlpha) {
    struct Label : Component {
        float shown = 1;
        float alpha() const { return shown; }
        void setAlpha(float value) { shown = value; }
    };
    struct Picture : Component {
        Color color = rgb(0x336699);
    };
    Label* label = nullptr;
    Picture* picture = nullptr;
    world.build([&](World&) {
        label = &dot->add<Label>();
        picture = &dot->add<Picture>();
    });
    // The label is faded through its alpha and setAlpha, the picture through the alpha of its
    // color field; one fade call takes either.
    tweens().fade(*label, 0, 2s).ease(Ease::Linear);
    tweens().fade(*picture, 0.5f, 1s).ease(Ease::Linear);
    // One second is half of the label's fade and all of the picture's.
    step(60);
    EXPECT_NEAR(label->shown, 0.5f, 1e-3f);
    EXPECT_EQ(picture->color, rgb(0x336699, 0.5f)) << "only the alpha of a colour changes";
    step(60);
    EXPECT_EQ(label->shown, 0);
}

TEST_F(TweensTest, ACompletionCanStartTheNextTween) {
    // A wave of bouncing dots: each rises after its turn, then falls back once the rise is done.
    std::vector<Object*> dots;
    for (int i = 0; i < 4; ++i) dots.push_back(&world.create("Dot"));
    constexpr float height = 10;
    for (int i = 0; i < 4; ++i) {
        Object* each = dots[static_cast<std::size_t>(i)];
        // The pointer is captured by value because the completion runs long after this loop has
        // ended.
        tweens().moveY(*each, height, 0.125s).delay(Seconds{0.125 * i}).onComplete([this, each] {
            tweens().moveY(*each, 0, 0.125s).ease(Ease::InQuad);
        });
    }
    // The last dot waits 0.375 s, rises until 0.5 s and falls until 0.625 s, which is 37.5 steps.
    // So it is still in the air after 37 steps and down after 39, while the first dot landed at
    // about 0.25 s.
    step(37);
    EXPECT_GT(dots[3]->position().y, 0);
    EXPECT_EQ(dots[0]->position().y, 0);
    step(2);
    EXPECT_EQ(dots[3]->position().y, 0) << "the last dot is down 0.625 s after the start";
    EXPECT_EQ(tweens().count(), 0);
}

TEST_F(TweensTest, AnErrorInACompletionEndsOnlyThatCompletion) {
    Object& other = world.create("Other");
    // The exception is recorded as a fault and does not leave the step, so the other tween still
    // gets its full second.
    tweens().moveX(*dot, 1, 0.5s).onComplete([] { throw std::runtime_error("broken"); });
    tweens().moveX(other, 1, 1s);
    step(60);
    expectedFaults = 1;
    EXPECT_FLOAT_EQ(other.position().x, 1);
}

}  // namespace
}  // namespace vx
