/*
 * Runs the scripted events of single missions and checks them by what they show, hide, move or
 * write to the outcome channel. Most scripts sit on a trigger volume made by zone(): a step starts
 * them, enter() walks a tagged object in, and waits on either side of a delay pin down when
 * something happens. Others watch people being destroyed or a static flag such as
 * Hit_Body::body_shot, which must be reset before the script starts because it outlives the world.
 * The last tests need no world and check the easing of angles and rotations by their numbers.
 */
#include "campaigns/second/scripts.h"

#include "campaigns/second/evacuation.h"
#include "campaigns/second/watchers.h"
#include "core/damage/hit_zones.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "second_fixture.h"

namespace vx {
namespace {

TEST_F(SecondTest, TheBuildingFallsElevenSecondsInAndTheWinFollowsFourLater) {
    level_10& script = zone().add<level_10>();
    script.building_1 = world.create("Building");
    script.building_2 = world.create("Ruin");
    script.cam = world.create("Blast Camera");
    step();
    EXPECT_FALSE(script.building_2->active());
    enter("Player");
    // enter() itself takes about 0.2 seconds of walking, part of which may already count. The
    // checks therefore stand well clear of the fall at 11 seconds and of the win at 15.
    wait(10.5s);
    EXPECT_TRUE(script.building_1->active());
    wait(1s);
    EXPECT_FALSE(script.building_1->active());
    EXPECT_TRUE(script.cam->active());
    EXPECT_EQ(channel(), "null");
    wait(4s);
    EXPECT_EQ(channel(), "complete");
    EXPECT_FALSE(script.cam->active());
}

// The door's collider is switched off on arrival, the figure inside appears after about 17 seconds
// and the loss follows at about 29. It is reported as a loss and not as a wrong kill, which
// channel() alone could not tell, since both read "failed".
TEST_F(SecondTest, SomeoneReachingTheCabinIsLostAfterTwentyNineSeconds) {
    level_11& script = zone().add<level_11>();
    script.cabin = world.create("Cabin");
    BoxCollider& door = script.cabin->add<BoxCollider>(Vec3{1});
    script.ch2 = world.create("Inside");
    script.ch2->setActive(false);
    step();
    enter("Civilian");
    EXPECT_FALSE(door.enabled());
    wait(16.8s);
    EXPECT_FALSE(script.ch2->active());
    wait(0.4s);
    EXPECT_TRUE(script.ch2->active());
    wait(11.5s);
    EXPECT_EQ(channel(), "null");
    wait(0.5s);
    EXPECT_EQ(channel(), "failed");
    EXPECT_FALSE(wrongKill());
}

class BomberTest : public SecondTest {
protected:
    void SetUp() override {
        // The base clears the outcome channel first, so a word found later was written by the
        // script.
        SecondTest::SetUp();
        script = &zone().add<level_12>();
        for (int i = 0; i < 5; ++i) script->civil.emplace_back(person(fmt::format("Talker {}", i)));
        script->civil_enemy = person("Bomber");
        script->Explosion = world.create("Explosion");
        // Static, so a hit on the bomb in one test would otherwise keep the next one from winning.
        level_12_failed::hit_bomb = false;
        step();
    }
    level_12* script = nullptr;
};

TEST_F(BomberTest, WinsWhenTheBomberIsGoneWithTheBombWhole) {
    script->civil_enemy->destroy();
    step(2);
    EXPECT_EQ(channel(), "complete");
}

// The same death that wins above writes nothing once the bomb was hit, neither a win nor a loss.
TEST_F(BomberTest, AHitOnTheBombKeepsHisDeathFromWinning) {
    level_12_failed::hit_bomb = true;
    script->civil_enemy->destroy();
    step(2);
    EXPECT_EQ(channel(), "null");
}

// Losing talker 0 leaves the channel at "null", while losing talker 3 fails the mission.
TEST_F(BomberTest, TheFirstTalkerIsNotWatchedButTheOthersAre) {
    script->civil[0]->destroy();
    step(2);
    EXPECT_EQ(channel(), "null");
    script->civil[3]->destroy();
    step(2);
    EXPECT_EQ(channel(), "failed");
}

// The blast comes about three seconds after the bomber arrives and hides the crowd; the failure
// follows about three seconds later. The "null" between them shows that hiding people does not
// count as losing them.
TEST_F(BomberTest, TheBombGoesOffAmongTheCrowd) {
    enter("civil_enemy");
    wait(3.1s);
    EXPECT_TRUE(script->Explosion->active());
    EXPECT_FALSE(script->civil[1]->active());
    EXPECT_EQ(channel(), "null");  // hidden people are not gone
    wait(3s);
    EXPECT_EQ(channel(), "failed");
}

TEST_F(SecondTest, TheVanLeavesOnTheFourthArrivalAfterThreeSacks) {
    level_14& drop = zone().add<level_14>();
    drop.Civilian = person("Robber");
    drop.car_civilian = world.create("Driver");
    drop.car = world.create("Van");
    for (int i = 0; i < 3; ++i) {
        Object& sack = world.create(fmt::format("Sack {}", i));
        sack.setActive(false);
        drop.sacks.emplace_back(sack);
    }
    step();
    for (int trip = 0; trip < 3; ++trip) {
        Object& robber = enter("bank");
        // enter() leaves its object standing in the volume, so it is destroyed and a step taken
        // before the next one walks in as a separate arrival.
        robber.destroy();
        step();
    }
    EXPECT_TRUE(drop.sacks[2]->active());
    EXPECT_FALSE(drop.driving());
    // Arrivals one to three each have a sack to show. The fourth has none left, so it starts the
    // van and hides the robber.
    enter("bank").destroy();
    EXPECT_TRUE(drop.driving());
    EXPECT_FALSE(drop.Civilian->active());
    const Vec3 from = drop.car->position();
    wait(1s);
    EXPECT_NEAR(glm::distance(drop.car->position(), from), level_14::vanSpeed, 0.5f);
    step();
    // An arrival after the van has left is still counted, which makes five.
    enter("bank");
    EXPECT_EQ(drop.count, 5);
}

TEST_F(SecondTest, TheHandshakeScriptResetsTheWatchersPhases) {
    // Both flags are set to the opposite of what the start must leave, so neither check can pass
    // unless the script writes them.
    level_5_failed::check = true;
    level_5_failed::check1 = false;
    world.create("Script").add<level_5>();
    step();
    EXPECT_FALSE(level_5_failed::check);
    EXPECT_TRUE(level_5_failed::check1);
}

/// People who talk until the player's bullet flies past them, each with an animator that knows the words used.
class FleeTest : public SecondTest {
protected:
    Object& runner(std::string_view name) {
        Object& body = person(name);
        auto controller = std::make_shared<AnimatorController>();
        // Declares just the two words that the flee tests look up. The run is a trigger, and
        // running() reads it through getBool like a flag.
        controller->flag("talk").trigger("turn_run_0");
        body.add<Animator>().controller = controller;
        body.add<NavAgent>();
        return body;
    }
    static bool running(Object& body) { return body.get<Animator>().getBool("turn_run_0"); }
    static NavAgent& agent(Object& body) { return body.get<NavAgent>(); }
};

// The step starts the scripts, which set everyone talking with their agents stopped. A civilian
// entering the same volume changes nothing for the first runner; only the tag "Bullet" sets all
// three running.
TEST_F(FleeTest, TheTalkersHoldStillUntilABulletPasses) {
    Object& first = runner("First");
    Object& second = runner("Second");
    Object& third = runner("Third");
    first.add<EvacuationAI>();
    second.add<EvacuationAI>();
    third.add<EvacuationAI1>();
    bullet_trigger& group = zone().add<bullet_trigger>();
    group.anim1 = first.get<Animator>();
    group.anim2 = second.get<Animator>();
    group.anim3 = third.get<Animator>();
    group.jsScript1 = first.get<EvacuationAI>();
    group.jsScript2 = second.get<EvacuationAI>();
    group.jsScript3 = third.get<EvacuationAI1>();
    step();
    for (Object* body : {&first, &second, &third}) {
        EXPECT_TRUE(body->get<Animator>().getBool("talk"));
        EXPECT_TRUE(agent(*body).stopped());
    }
    enter("Civilian");
    EXPECT_TRUE(agent(first).stopped());
    enter("Bullet");
    for (Object* body : {&first, &second, &third}) {
        EXPECT_TRUE(running(*body)) << body->name();
        EXPECT_FALSE(agent(*body).stopped()) << body->name();
    }
}

// At about 5 seconds the far one runs, while the near one gets speed 4 but keeps a disabled agent.
// At about 8 the player replaces the scene camera. The bullet then sets both running at speed 3,
// overriding the 4 given before.
TEST_F(FleeTest, TheOpeningShowsThePlayerAfterEightSecondsWhileOneRunsAway) {
    Object& near = runner("Near");
    Object& far = runner("Far");
    bullet_trigger_level3& opening = zone().add<bullet_trigger_level3>();
    opening.anim1 = near;
    opening.anim2 = far;
    opening.player = world.create("Player");
    opening.cam = world.create("Scene Camera");
    step();
    EXPECT_FALSE(opening.player->active());
    EXPECT_FALSE(agent(near).enabled());
    EXPECT_FALSE(agent(far).enabled());
    wait(5.1s);
    EXPECT_TRUE(agent(far).enabled());
    EXPECT_TRUE(running(far));
    EXPECT_FALSE(agent(near).enabled());
    EXPECT_FLOAT_EQ(agent(near).speed, 4);
    EXPECT_FALSE(opening.player->active());
    wait(3s);
    EXPECT_TRUE(opening.player->active());
    EXPECT_FALSE(opening.cam->active());
    enter("Bullet");
    for (Object* body : {&near, &far}) {
        EXPECT_TRUE(agent(*body).enabled());
        EXPECT_TRUE(running(*body));
        EXPECT_FLOAT_EQ(agent(*body).speed, 3);
    }
}

TEST_F(SecondTest, TheHostageRunsOnceHerCaptorIsHitInTheBody) {
    auto controller = std::make_shared<AnimatorController>();
    // Both animators use this one controller, so it has to know the captor's word as well as the
    // hostage's two.
    controller->flag("villian").flag("victim").flag("hostage_run");
    Object& captor = person("Captor");
    captor.add<Animator>().controller = controller;
    Animator& hostage = person("Hostage").add<Animator>();
    hostage.controller = controller;
    level_13& script = world.create("Script").add<level_13>();
    script.male = captor;
    script.female2 = hostage;
    // Cleared before the first step, since a hit left by an earlier test would send the hostage
    // running at once.
    Hit_Body::body_shot = false;
    step(2);
    EXPECT_TRUE(captor.get<Animator>().getBool("villian"));
    EXPECT_TRUE(hostage.getBool("victim"));
    EXPECT_FALSE(hostage.getBool("hostage_run"));
    Hit_Body::body_shot = true;
    step();
    EXPECT_TRUE(hostage.getBool("hostage_run"));
    EXPECT_FALSE(Hit_Body::body_shot);
}

/// The easing's angles go the short way round, expressed near the target.
struct AngleCase {
    // expectedD is the signed short way from current to target: from 350 to 10 it is 20 and not
    // -340, from 10 to 350 it is -20. An exact half turn counts as positive, and 720 to 0 is no
    // turn at all.
    float current, target, expectedD;
};

class EaseAngleTest : public testing::TestWithParam<AngleCase> {};

// f is the share of the way still to go, so 0 gives the target and 1 the start expressed near it.
// From 350 to 10 that is 10 at f = 0, 10 - 20 * 0.3 = 4 at 0.3, and -10 at 1, which is the same
// heading as 350.
TEST_P(EaseAngleTest, TakesTheShortWay) {
    const AngleCase& test = GetParam();
    for (float f : {0.0f, 0.3f, 1.0f}) {
        EXPECT_NEAR(ExpEase::outAngle(test.current, test.target, f), test.target - test.expectedD * f, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, EaseAngleTest,
                         testing::Values(AngleCase{350, 10, 20}, AngleCase{10, 190, 180}, AngleCase{10, 350, -20},
                                         AngleCase{720, 0, 0}));

// A quaternion and its negative describe the same orientation. The absolute dot product checks the
// orientation, and the signed one checks that the result takes the target's sign even when the
// start is -target.
TEST(EaseRotationTest, ReturnsTheTargetForTheSameOrientationEitherSign) {
    const Quat target = turn(40);
    for (const Quat& current : {target, -target}) {
        const Quat result = ExpEase::outRotation(current, target, 0.5f);
        EXPECT_NEAR(std::abs(glm::dot(result, target)), 1, 1e-5f);
        EXPECT_GT(glm::dot(result, target), 0);
    }
    const Quat halfway = ExpEase::outRotation(turn(0), turn(90), 0.5f);
    EXPECT_NEAR(headingOf(halfway * axis::forward), 45, 0.5f);
}

}  // namespace
}  // namespace vx
