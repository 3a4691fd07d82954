/*
 * Drives Animators through a controller of states and transitions, and tells the active state from
 * the x at which its clip holds the child "Hips". Tests set parameters, step the world at 60 steps
 * a second, and read the state name, pose or normalized time. Setting a parameter changes no state
 * by itself; a later step evaluates the transitions and takes the move. Pose shows which states
 * take part in a blend, and normalized time shows their pace.
 */
#include "platform/animation/animator.h"

#include "support/world_test.h"

namespace vx {
namespace {

/// A cycle that holds the child "Hips" at `x` and that bobs it by nothing, so that the pose tells the state apart.
ClipPtr hold(const std::string& name, float seconds, Wrap wrap, float x) {
    // Both keys hold the same x, so the pose says nothing about progress; tests of pace read
    // normalizedTime instead.
    auto clip = std::make_shared<Clip>(name, Seconds{seconds}, wrap);
    clip->position("Hips", {{0, {x, 0, 0}}, {seconds, {x, 0, 0}}}, Interpolation::Linear);
    return clip;
}

/// Idle, walk and run blended by "Speed" (thresholds 0, 1.5 and 4 units a second; cycles of 2, 1 and 0.5 s),
/// a run by "Run", a death by the trigger "Die" from anywhere, a sprint above a "Speed" of 6, and a shot that goes
/// back to moving near its end.
ControllerPtr person() {
    auto controller = std::make_shared<AnimatorController>();
    controller->number("Speed").flag("Run").trigger("Die").trigger("Shoot").integer("Mood");
    // This state is added first, which makes it the one that an animator starts in. The thresholds
    // have to rise, since a blend whose thresholds fall is rejected.
    controller
        ->blend("Move", "Speed",
                {{hold("Idle", 2, Wrap::Loop, 0), 0},
                 {hold("Walk", 1, Wrap::Loop, 1), 1.5f},
                 {hold("Jog", 0.5f, Wrap::Loop, 2), 4}})
        .matchGroundSpeed();
    controller->state("Run", hold("Run", 1, Wrap::Loop, 10));
    controller->state("Sprint", hold("Sprint", 1, Wrap::Loop, 20)).speedFrom("Speed");
    controller->state("Dead", hold("Fall", 1, Wrap::Once, 30));
    controller->state("Shoot", hold("Shoot", 1, Wrap::Once, 40));
    controller->state("Sulk", hold("Sulk", 1, Wrap::Loop, 50));
    // The two moves between "Move" and "Run" take 30 steps. Those with a blend of 0 s are complete
    // within the step that takes them, so their tests can check the new state at once.
    controller->transition("Move", "Run").when("Run").blend(0.5s);
    controller->transition("Run", "Move").whenNot("Run").blend(0.5s);
    controller->transition("Move", "Sprint").whenAbove("Speed", 6).blend(0s);
    controller->transition("Move", "Shoot").when("Shoot").blend(0s);
    // No parameter is involved: reaching 0.9 of "Shoot" is the whole condition.
    controller->transition("Shoot", "Move").exitAt(0.9f).blend(0s);
    controller->transition("Move", "Sulk").whenEquals("Mood", 3).blend(0s);
    controller->fromAny("Dead").when("Die").blend(0s);
    return controller;
}

class AnimatorTest : public WorldTest {
protected:
    void SetUp() override {
        // The controller is assigned inside the build, so the starting state can be read before
        // any step.
        world.build([this](World& w) {
            Object& body = w.create("Person");
            hips = &body.addChild("Hips");
            animator = &body.add<Animator>();
            animator->controller = person();
        });
    }

    float hipsX() const { return hips->localPosition().x; }

    Animator* animator = nullptr;
    Object* hips = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstState) {
    EXPECT_EQ(animator->currentState(), "Move");
    step();
    EXPECT_FLOAT_EQ(hipsX(), 0);
}

TEST_F(AnimatorTest, ABoolMovesAndBlendsThePosesOnTheWay) {
    animator->setBool("Run", true);
    step();
    EXPECT_TRUE(animator->inTransition());
    EXPECT_EQ(animator->currentState(), "Move") << "still the state that it leaves";
    // The first step only begins the move and 15 more make half of its 30, so x is 0.5 * 10 = 5.
    // The state changes its name only when the blend is done.
    step(15);
    EXPECT_NEAR(hipsX(), 5, 0.01f) << "halfway from 0 to 10";
    step(15);
    EXPECT_EQ(animator->currentState(), "Run");
    EXPECT_FLOAT_EQ(hipsX(), 10);

    animator->setBool("Run", false);
    // One step to begin the move and 30 to blend it.
    step(31);
    EXPECT_EQ(animator->currentState(), "Move");
}

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheMoveThatTakesIt) {
    animator->setBool("Run", true);
    // 40 steps are more than the 31 that the move to "Run" needs, so "Die" is then taken from a
    // state other than the first.
    step(40);
    animator->setTrigger("Die");
    // getBool reads a trigger as well as a flag, which is how the test sees whether it was used
    // up.
    EXPECT_TRUE(animator->getBool("Die"));
    step();
    EXPECT_EQ(animator->currentState(), "Dead") << "from any state";
    EXPECT_FALSE(animator->getBool("Die"));

    animator->setTrigger("Die");
    step();
    // The step that entered "Dead" left its time at 0 and this one added a frame. A restart would
    // have put it back to 0.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f / 60) << "a move from any state does not restart its own state";
    EXPECT_TRUE(animator->getBool("Die")) << "a trigger that no move takes stays set";
    animator->resetTrigger("Die");
    EXPECT_FALSE(animator->getBool("Die"));
}

TEST_F(AnimatorTest, NumbersAndIntegersMoveOnTheirComparisons) {
    animator->setFloat("Speed", 6);
    step();
    EXPECT_EQ(animator->currentState(), "Move") << "not above 6 yet";
    animator->setFloat("Speed", 6.5f);
    step();
    EXPECT_EQ(animator->currentState(), "Sprint");

    // The first animator is now in "Sprint", which only "Die" can leave, and "Sulk" is reached
    // only from "Move", so a fresh animator is needed.
    Animator* other = nullptr;
    world.build([&](World& w) {
        other = &w.create("Other").add<Animator>();
        other->controller = person();
    });
    other->setInteger("Mood", 2);
    step();
    EXPECT_EQ(other->currentState(), "Move");
    other->setInteger("Mood", 3);
    step();
    EXPECT_EQ(other->currentState(), "Sulk");
    EXPECT_EQ(other->getInteger("Mood"), 3);
}

TEST_F(AnimatorTest, AnExitTimeWaitsForThatPointOfTheState) {
    animator->setTrigger("Shoot");
    step();
    EXPECT_EQ(animator->currentState(), "Shoot");
    // The first step enters "Shoot" at 0. 52 more reach 0.867, below the exit at 0.9; three more
    // reach 0.917 and pass it.
    step(52);
    EXPECT_EQ(animator->currentState(), "Shoot");
    step(3);
    EXPECT_EQ(animator->currentState(), "Move");
}

TEST_F(AnimatorTest, ParametersThatItLacksAreIgnored) {
    animator->setBool("Hands Up", true);
    animator->setTrigger("Barking");
    animator->setFloat("Nervous", 1);
    animator->setInteger("Ghost", 1);
    // Had the number been taken for the flag, the steps below would begin the move to "Run" and
    // getBool would report true.
    animator->setFloat("Run", 1);  // a bool, not a number
    step(5);
    EXPECT_EQ(animator->currentState(), "Move");
    EXPECT_FALSE(animator->hasParameter("Hands Up"));
    EXPECT_FALSE(animator->getBool("Hands Up"));
    EXPECT_FALSE(animator->getBool("Run"));

    // With no controller and no owning object, setting a parameter is still accepted and the state
    // name is empty.
    Animator bare;
    bare.setBool("Run", true);
    EXPECT_EQ(bare.currentState(), "");
}

TEST_F(AnimatorTest, ABlendCoversTheGroundAtTheSpeedThatItIsGiven) {
    // Cycles a second; the ground that one cycle covers follows from the thresholds, lengths and weights.
    struct Case {
        float speed;
        float cyclesPerSecond;
    };
    // The pace is speed divided by the ground of one cycle. A speed of 2.75 lies halfway between
    // 1.5 and 4, so both neighbours weigh 0.5: 0.5 * 1.5 + 0.5 * 2 = 1.75 m. The idle covers no
    // ground and so cannot set a pace this way. A speed of 6 is the most that stays in "Move",
    // because "Sprint" needs more than 6.
    const Case cases[] = {
        {1.5f, 1},               // the walk alone, at its own pace
        {2.75f, 2.75f / 1.75f},  // half walk (1 s, 1.5 m) and half jog (0.5 s, 2 m): 1.75 m a blended cycle
        {4, 2},                  // the jog alone
        {6, 3},                  // past the jog, played faster
        {0, 0.5f},               // the idle keeps its own pace
    };
    for (const Case& each : cases) {
        animator->setFloat("Speed", each.speed);
        // The animator is shared by all cases and its time runs on, so each case measures a
        // difference.
        const float before = animator->normalizedTime();
        step(60);
        EXPECT_NEAR(animator->normalizedTime() - before, each.cyclesPerSecond, 0.01f) << "at speed " << each.speed;
    }
    animator->speed = 0.5f;
    animator->setFloat("Speed", 1.5f);
    const float before = animator->normalizedTime();
    step(60);
    EXPECT_NEAR(animator->normalizedTime() - before, 0.5f, 0.01f) << "the animator's own speed halves it";
}

TEST_F(AnimatorTest, ABlendMixesThePosesOfItsNeighbours) {
    animator->setFloat("Speed", 2.75f);
    step();
    // Halfway between the walk at x = 1 and the jog at x = 2; the idle at 0 has no share.
    EXPECT_NEAR(hipsX(), 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, AStateCanTakeItsPaceFromAParameter) {
    animator->setFloat("Speed", 7);
    step();
    ASSERT_EQ(animator->currentState(), "Sprint");
    const float before = animator->normalizedTime();
    // The sprint clip lasts 1 s and takes its rate from "Speed", so one second at 7 gives 7
    // cycles.
    step(60);
    EXPECT_NEAR(animator->normalizedTime() - before, 7, 0.01f);
}

TEST_F(AnimatorTest, DisabledOrAtTimeScaleZeroItHoldsItsPose) {
    animator->setBool("Run", true);
    // This stops in the middle of the 30-step blend, so holding still means keeping a mixed pose
    // and the state being left, not just a finished one.
    step(15);
    const float x = hipsX();
    animator->setEnabled(false);
    step(60);
    EXPECT_FLOAT_EQ(hipsX(), x);
    EXPECT_EQ(animator->currentState(), "Move");

    animator->setTrigger("Die");  // kept while disabled
    animator->setEnabled(true);
    world.time().scale = 0;
    // The trigger is set and the animator enabled, yet no move is taken while time stands still:
    // "Dead" would have put x at 30.
    step(60);
    EXPECT_FLOAT_EQ(hipsX(), x);
    animator->unscaled = true;
    step(20);
    EXPECT_EQ(animator->currentState(), "Dead");
}

TEST_F(AnimatorTest, EventsOfTheLeadingClipReachTheirHandlers) {
    auto controller = std::make_shared<AnimatorController>();
    auto step1 = std::make_shared<Clip>("Walk", 1s, Wrap::Loop);
    step1->event(0.5s, "Step");
    auto quiet = std::make_shared<Clip>("Idle", 1s, Wrap::Loop);
    quiet->event(0.5s, "Breath");
    controller->number("Speed").blend("Move", "Speed", {{quiet, 0}, {step1, 1}});
    Animator* walker = nullptr;
    world.build([&](World& w) {
        walker = &w.create("Walker").add<Animator>();
        walker->controller = controller;
    });
    int steps = 0;
    int breaths = 0;
    walker->events.on("Step", [&] { ++steps; });
    walker->events.on("Breath", [&] { ++breaths; });
    // A speed of 0.8 between the thresholds 0 and 1 gives the walk a weight of 0.8 and the idle
    // 0.2. Both clips have an event at the same moment, but only the heavier one may report it.
    walker->setFloat("Speed", 0.8f);
    // Two cycles of 1 s cross the event at 0.5 s twice.
    step(120);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(breaths, 0);
}

TEST_F(AnimatorTest, KeepsWhatWasSetBeforeItWasCreatedAndStartsOverWithANewController) {
    Animator* early = nullptr;
    world.build([&](World& w) {
        early = &w.create("Early").add<Animator>();
        early->controller = person();
        // The flag is set while the build is still running, and must survive until the animator
        // starts up.
        early->setBool("Run", true);
    });
    step(40);
    EXPECT_EQ(early->currentState(), "Run");

    auto other = std::make_shared<AnimatorController>();
    other->state("Sit", hold("Sit", 1, Wrap::Loop, 99));
    // Replacing the controller of a running animator takes effect on the next step: it enters the
    // new first state and drops the old parameters with their values.
    early->controller = other;
    step();
    EXPECT_EQ(early->currentState(), "Sit");
    EXPECT_FALSE(early->hasParameter("Run"));
}

TEST_F(AnimatorTest, AControllerThatNamesWhatItLacksIsAnError) {
    auto broken = std::make_shared<AnimatorController>();
    broken->state("Idle", hold("Idle", 1, Wrap::Loop, 0));
    // Adding the transition raises no error, even though no state "Fly" exists. The mistake comes
    // up only when an animator takes the controller.
    broken->transition("Idle", "Fly").exitAt(1);
    Animator* faulty = nullptr;
    world.build([&](World& w) {
        faulty = &w.create("Bird").add<Animator>();
        faulty->controller = broken;
    });
    // The error does not escape from the build but is recorded as a fault, whose text names the
    // missing state.
    expectedFaults = 1;
    EXPECT_NE(faults::latest().find("no state \"Fly\""), std::string::npos) << faults::latest();

    // These mistakes throw straight away: first a parameter declared twice, then thresholds that
    // fall from 2 to 1.
    EXPECT_THROW(broken->number("Speed").number("Speed"), std::invalid_argument);
    EXPECT_THROW(broken->blend("Move", "Speed", {{hold("A", 1, Wrap::Loop, 0), 2}, {hold("B", 1, Wrap::Loop, 0), 1}}),
                 std::invalid_argument);
}

}  // namespace
}  // namespace vx
