/*
 * Runs one mission script at a time in a small staged scene and checks the objects it switches,
 * poses or slows. Each test wires the script's pointers to props and people by hand, then plays
 * the trigger itself: it turns a path off, moves a collider, sets Gun::Var1 or lowers hit points.
 * Time passes through step, wait and waitUntil, and checks on both sides of a moment pin down when
 * a change happens. People take their path by index, so the order of the person calls matters
 * wherever pathOf is used.
 */
#include <string>
#include <vector>

#include "core/rifle/gun.h"
#include "missions/staging/arrival_by_car.h"
#include "missions/staging/cast_fixture.h"
#include "missions/staging/dog_and_bag.h"
#include "missions/staging/scene_cues.h"
#include "missions/staging/stopped_car.h"
#include "missions/traffic/rotate_tyre.h"
#include "platform/animation/path_mover.h"
#include "platform/animation/tweener.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace vx {
namespace {

class StagingTest : public StagedMissionTest {
protected:
    // Hidden by default, which suits things a script is to reveal; pass true for those it should
    // switch off.
    Object& prop(std::string_view name, bool shown = false) {
        Object& object = world.create(name);
        object.setActive(shown);
        return object;
    }
};

class DogTest : public StagingTest {
protected:
    void SetUp() override {
        stage(33);
        work = &mission().add<Level3Work>();
        // The dog is created first and so owns path 0; the passer-by gets path 1.
        work->Dog = &person("Dog", Role::Extra);
        work->DogPath = &pathOf(0);
        pathOf(0).setActive(true);
        // He starts as an innocent with his collider and DecreaseCounter off. The pick-up is
        // expected to reverse this, so that killing him counts instead of failing the mission.
        target = &person(objects::realTarget, Role::Innocent);
        target->add<BoxCollider>().setEnabled(false);
        target->add<DecreaseCounter>().setEnabled(false);
        work->RealTarget = target;
        work->RealTargetPath = &pathOf(1);
        work->DogsBag = &prop("Dog's Bag", true);
        work->RealBag = &prop("Bag");
        work->RealBag2 = &prop("Bag In Hand");
        step();
    }

    Level3Work* work = nullptr;
    Object* target = nullptr;
};

TEST_F(DogTest, TheDogDropsTheBagAndThePasserByBecomesTheTargetWhenHePicksItUp) {
    EXPECT_TRUE(pose(work->Dog, "Run"));
    // While the dog's path stays active nothing may happen, however many frames go by.
    step(30);
    EXPECT_FALSE(work->RealBag->active());
    work->DogPath->setActive(false);  // the dog has arrived
    step();
    EXPECT_TRUE(work->RealBag->active());
    EXPECT_TRUE(pose(work->Dog, "Barking"));
    // Counted from the dog's arrival, the checks fall at 2.05 s (the passer-by sets off), 4.05 s
    // (the dog runs on), 6.55 s (the pick-up) and 9.6 s (bag in hand).
    wait(2.05s);
    EXPECT_TRUE(work->RealTargetPath->active());
    EXPECT_TRUE(target->get<FailDueToInnocentKill>().enabled());
    EXPECT_EQ(target->tag(), tags::innocent);
    wait(2s);
    EXPECT_TRUE(work->DogPath->active());  // the dog runs on
    wait(2.5s);
    EXPECT_TRUE(pose(target, "Pick"));
    EXPECT_EQ(target->tag(), tags::targetBody);
    EXPECT_TRUE(target->get<BoxCollider>().enabled());
    EXPECT_FALSE(target->get<FailDueToInnocentKill>().enabled());
    EXPECT_TRUE(target->get<DecreaseCounter>().enabled());
    wait(3.05s);
    EXPECT_TRUE(work->RealBag2->active());
    EXPECT_TRUE(pose(target, "Walk"));
    kill(*target);
    // The kill merely sets the hit points to 0, so the result is awaited for up to a second rather
    // than read at once.
    EXPECT_TRUE(waitUntil([&] { return stat().a == 1; }, 1s));
}

TEST_F(DogTest, ADecidingShotAfterThePickUpLeavesTheBagOnTheGround) {
    work->DogPath->setActive(false);
    step();
    // 6.6 s lies after the pick-up but before the bag is in his hand. The further 3 s reach 9.6 s,
    // when the undisturbed run has him walking with it, so a bag still on the ground is due to the
    // shot.
    wait(6.6s);
    ASSERT_EQ(target->tag(), tags::targetBody);
    Gun::Var1 = outcome::target;
    wait(3s);
    EXPECT_TRUE(work->RealBag->active());
    EXPECT_FALSE(work->RealBag2->active());
    EXPECT_FALSE(work->RealTargetPath->active());
}

TEST_F(StagingTest, ArrivalSwitchTurnsThePathOffOnceAtTheSpot) {
    Object& path = prop("Path", true);
    Object& dog = world.create("Dog");
    ArrivalSwitch& arrival = world.create("Arrival").add<ArrivalSwitch>();
    arrival.path = &path;
    arrival.traveller = &dog;
    arrival.spot = &world.create("Spot").setPosition({0, 0, 5});
    step();
    EXPECT_TRUE(path.active());
    // The dog stops 0.2 short of the spot at z = 5, which must already count as arrival.
    dog.setPosition({0, 0, 4.8f});
    step();
    EXPECT_FALSE(path.active());
    // The dog is still at the spot, so a switch that fired again would turn the path off here.
    path.setActive(true);
    step();
    EXPECT_TRUE(path.active());
}

TEST_F(StagingTest, NervousEnemyStopsOnceWhenTheTargetWalksIntoHisTrigger) {
    stage(19);
    Object& enemy = person("Enemy");
    pathOf(0).setActive(true);
    Object& watch = world.create("Nerve Trigger").setPosition({0, 0, 10});
    watch.add<BoxCollider>(Vec3{2}).trigger = true;
    Level19Script& script = watch.add<Level19Script>();
    script.Enemy = &enemy;
    script.EnemyPath = &pathOf(0);
    std::vector<std::string> lines;
    // The sink captures a local vector by reference, so it has to be removed before the test
    // returns. The checks up to that point are EXPECTs, which do not leave the function early.
    log::setSink([&](log::Level, std::string_view line) {
        if (line == "In Nerv Trig") lines.emplace_back(line);
    });
    const auto walkThrough = [&](Object& walker) {
        // 120 steps of 0.25 carry the walker 30 units, from the origin through the trigger at z =
        // 10 and out the far side. The steps are small against the trigger, so it cannot be jumped
        // over.
        for (int i = 0; i < 120; ++i) {
            walker.setPosition(walker.position() + Vec3{0, 0, 0.25f});
            step();
        }
    };

    Object& passerBy = world.create("Passer-by");
    passerBy.add<SphereCollider>(0.5f);
    walkThrough(passerBy);
    EXPECT_TRUE(pathOf(0).active());  // anyone else passes unnoticed
    EXPECT_FALSE(pose(&enemy, "Nervous"));

    Object& target = world.create(objects::realTarget);
    target.add<SphereCollider>(0.5f);
    walkThrough(target);
    EXPECT_FALSE(pathOf(0).active());
    EXPECT_TRUE(pose(&enemy, "Nervous"));

    pathOf(0).setActive(true);
    // The walk is relative to the current position, so the target must go back to the origin to
    // cross the trigger again.
    target.setPosition({});
    walkThrough(target);  // disarmed: a second pass changes nothing
    log::setSink(nullptr);
    EXPECT_TRUE(pathOf(0).active());
    // One line after three passes shows that neither the passer-by nor the second pass set it off.
    EXPECT_EQ(lines, std::vector<std::string>{"In Nerv Trig"});
}

TEST_F(StagingTest, ParkourRunnerSetsOffEachTimeTheRunMarkerEntersHisTrigger) {
    stage(4);
    Object& runner = person("Runner");
    // The second person is there for his path: the script speeds up paths 0 and 1 together.
    person("Chaser");
    for (int i = 0; i <= 1; ++i) pathOf(i).add<PathMover>().speed = 1;
    runner.add<SphereCollider>(1.0f).trigger = true;
    runner.add<PlayParkourAnimation>();
    const auto passBy = [&](Object& marker) {
        // Starting again at z = -10 puts the marker outside the runner's trigger, so each call
        // makes a fresh entry. The 80 steps of 0.25 end at z = 10, past him.
        marker.setPosition({0, 0, -10});
        for (int i = 0; i < 80; ++i) {
            marker.setPosition(marker.position() + Vec3{0, 0, 0.25f});
            step();
        }
    };
    Object& passerBy = world.create("Passer-by");
    passerBy.add<SphereCollider>(0.5f);
    Object& cue = world.create(objects::parkourRun);
    cue.add<SphereCollider>(0.5f);

    passBy(passerBy);
    EXPECT_FALSE(pose(&runner, "Run"));
    EXPECT_EQ(pathOf(0).get<PathMover>().speed, 1);

    passBy(cue);
    EXPECT_TRUE(pose(&runner, "Run"));
    EXPECT_NEAR(runner.euler().y, 270, 0.01);  // -90, as the angles read back
    for (int i = 0; i <= 1; ++i) EXPECT_EQ(pathOf(i).get<PathMover>().speed, 3);

    // Back at 1, so that a speed of 3 can come only from the second entry.
    pathOf(0).get<PathMover>().speed = 1;
    passBy(cue);  // no latch: every entry speeds them up again
    EXPECT_EQ(pathOf(0).get<PathMover>().speed, 3);
}

TEST_F(StagingTest, TyreShotStopsTheCarAndThePassengersGetOutAtOneAndAHalfAndFourAndAHalfSeconds) {
    stage(17);
    Level17& work = mission().add<Level17>();
    // The script is disabled, yet after one step a tyre shot handler must be in place. The ASSERT
    // ends the test before an empty one could be called.
    work.setEnabled(false);
    work.Smoke = &prop("Smoke");
    work.RedImage = &prop("Red Image", true);
    work.Path = &prop("Car Path", true);
    Object& tyres = world.create("Tyres");
    for (int i = 0; i < 4; ++i) tyres.addChild("Wheel").add<RotateTyre>();
    work.Tyre = &tyres;
    Object& door = world.create("Door");
    door.add<Tweener>().setEnabled(false);
    work.Door = &door;
    work.Target1 = &prop("Target1");
    work.Target2 = &prop("Target2");
    work.Target1_2 = &prop("Target1_2");
    work.Target2_2 = &prop("Target2_2");
    step();
    ASSERT_TRUE(Gun::onTyreShot);
    Gun::onTyreShot(world);
    step();
    EXPECT_TRUE(work.Smoke->active());
    EXPECT_FALSE(work.Path->active());
    EXPECT_FALSE(tyres.child(0).get<RotateTyre>().enabled());
    // The waits add up to 1.5, 4.5 and 7.5 s after the shot. Each passenger shows first as one
    // object and 3 s later is replaced by its _2 counterpart; the second appears as the first is
    // replaced.
    wait(1.5s);
    EXPECT_TRUE(work.Target1->active());
    EXPECT_TRUE(door.get<Tweener>().enabled());
    wait(3s);
    EXPECT_FALSE(work.Target1->active());
    EXPECT_TRUE(work.Target1_2->active());
    EXPECT_TRUE(work.Target2->active());
    wait(3s);
    EXPECT_FALSE(work.Target2->active());
    EXPECT_TRUE(work.Target2_2->active());
}

/// Mission 22: a shot before the target walks off leaves the car standing; one after it, the car drives on.
class ArrivalByCar : public StagingTest, public testing::WithParamInterface<std::pair<double, bool>> {};

TEST_P(ArrivalByCar, TheCarDrivesOnOnlyOnceTheTargetWalkedOff) {
    const auto [shotAt, drivesOn] = GetParam();
    stage(22);
    Level22Work& work = mission().add<Level22Work>();
    work.TimeToEnableCar = 1;
    work.TimeToEnableTarget = 1;
    work.TargetCar = &prop("Car");
    work.PathForCarTarget = &prop("Car Path");
    work.RealTarget = &person("Target");
    work.RealTarget->setActive(false);
    work.PathForRealTarget = &pathOf(0);
    // The car halts at 2 s, the target gets out at 4 s and walks off at 6 s; the car drives on at 8 s.
    wait(Seconds{shotAt});
    Gun::Var1 = outcome::target;
    // The total is 9 s whatever the shot time, one second past the moment the car would drive on.
    wait(Seconds{9 - shotAt});
    EXPECT_EQ(work.PathForCarTarget->active(), drivesOn);
}

// The shots fall before the target gets out, after he is out but still standing, and after he has
// walked off.
INSTANTIATE_TEST_SUITE_P(ByShotTime, ArrivalByCar,
                         testing::Values(std::pair{3.0, false}, std::pair{5.0, false}, std::pair{6.5, true}));

TEST_F(StagingTest, BodyBlowsUpUnlessTheMissionSawAHeadshot) {
    for (const int headshots : {0, 1}) {
        // The counter is static and this test does not call stage, which would reset it, so each
        // round sets it explicitly.
        Gun::HeadshotCounter = headshots;
        Object& blast = prop("Blast");
        world.create("Body").add<Level23BodyHitBlastOnRagdoll>().Blast = &blast;
        step();
        EXPECT_EQ(blast.active(), headshots == 0);
    }
}

/// Mission 34 with the stairs man's body animated while it falls, or as a still pose.
class StairsManBody : public StagingTest, public testing::WithParamInterface<bool> {};

TEST_P(StairsManBody, HoldsItsFallOneAndAThirdSecondsAfterHisDeath) {
    const bool animated = GetParam();
    stage(34);
    Object& stairsMan = person("Stairs Man");
    // Replaces the fixture's plain dead body. The callback gives the body an Animator in one case
    // and none in the other, so the script must cope with both.
    stairsMan.get<DamageManager>().deadbody = {{"GreyShirt", [animated](Object& body) {
                                                    if (animated) body.add<Animator>();
                                                }}};
    mission().add<ScriptForlvl34>().StairsMan1 = &stairsMan;
    step();
    kill(stairsMan);
    ASSERT_TRUE(waitUntil([&] { return bool(world.find(objects::stairsShooter)); }, 0.5s));
    const Ref<Object> body = world.find(objects::stairsShooter);
    const Ref<Animator> fall = body->find<Animator>();
    ASSERT_EQ(bool(fall), animated);
    // 1.1 s and 1.4 s after the body is found lie on either side of one and a third seconds. The
    // still pose has no animator to check, so there the waits just let the script run past that
    // moment.
    wait(1.1s);
    if (fall) {
        EXPECT_TRUE(fall->enabled());
    }
    wait(0.3s);
    if (fall) {
        EXPECT_FALSE(fall->enabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, StairsManBody, testing::Bool());

TEST_F(StagingTest, LandingHelicopterComesToRestAndItsRotorsSlow) {
    // The ground's top is at y = 0 and the helicopter's underside at 2.5, so it has a real drop
    // before it touches down.
    world.create("Ground").setPosition({0, -0.5f, 0}).add<BoxCollider>(Vec3{50, 1, 50});
    Object& helicopter = world.create("Helicopter").setPosition({0, 3, 0});
    helicopter.add<BoxCollider>(Vec3{2, 1, 4});
    RigidBody& body = helicopter.add<RigidBody>(500);
    helicopter.add<RotateTyre>().speed = 20;
    helicopter.addChild("Tail Rotor").add<RotateTyre>().speed = 20;
    helicopter.add<HelicopterStopRotataion>();
    // Turning kinematic is the sign that it has come to rest. The later checks depend on it, hence
    // the ASSERT.
    ASSERT_TRUE(waitUntil([&] { return body.kinematic(); }, 3s));
    EXPECT_TRUE(body.rotationFrozen());
    EXPECT_FLOAT_EQ(helicopter.get<RotateTyre>().speed, 0.5f);
    // The tail rotor sits on a child object, so the slowdown from 20 to 0.5 has to reach children
    // as well as the helicopter itself.
    EXPECT_FLOAT_EQ(helicopter.child(0).get<RotateTyre>().speed, 0.5f);
}

}  // namespace
}  // namespace vx
