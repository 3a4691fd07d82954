/*
 * Checks the deadlines after which a mission is lost, and the events that call them off. The
 * fixtures stage a mission with its timer or script and time limits; the tests then wait, imitate
 * a shot through Gun::Var1, by destroying the target or by placing a bullet camera object, and
 * compare the fail reason. Waits end just short of a deadline to show that nothing has failed yet,
 * and failsWithin() then covers the moment itself. Several checks depend on world.find() giving
 * nothing for an inactive object.
 */
#include "missions/watchers/lost_target.h"

#include "missions/alarm/mission_test.h"
#include "platform/animation/tweener.h"

namespace vx {
namespace {

constexpr const char* lostTarget = "You lost your Target";

/// How a lost-target timer of 9 s ends, by what happened before it ran out.
struct DeadlineCase {
    const char* name;
    int mission;
    std::function<void(World&)> meanwhile;
    const char* reason;
};

class LostTargetTimerTest : public MissionTest {
protected:
    // A limit of 9 s puts a third of the time at 3 s, which the warning tests rely on.
    void stageTimer(int mission) {
        stage(mission, 2, [this](World& w) {
            timer = &w.create("Mission").add<Level2FailDueToLostTarget>();
            timer->FailureTime = 9;
            timer->Target = person(0);
        });
    }

    Level2FailDueToLostTarget* timer = nullptr;
};

class LostTargetDeadlineTest : public LostTargetTimerTest, public testing::WithParamInterface<DeadlineCase> {};

// The first look at 8.9 s must find no reason yet. The 3.5 s that follow take in the deadline at 9
// s and any delay before the fail is shown.
TEST_P(LostTargetDeadlineTest, LosesTheTargetOnlyIfNothingStoppedIt) {
    const DeadlineCase& test = GetParam();
    stageTimer(test.mission);
    // Two cases have nothing happen meanwhile, and calling an empty std::function would throw.
    if (test.meanwhile) test.meanwhile(world);
    wait(8.9s);
    EXPECT_EQ(failReason(), "");
    EXPECT_EQ(failsWithin(3.5s), test.reason);
}

// The first two cases differ only in the mission, which decides the reason given. The others each
// stop the timer by a different sign: a shot under way, the target gone, or the outcome of a hit.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LostTargetDeadlineTest,
    testing::Values(DeadlineCase{"TimeRunsOut", 2, {}, lostTarget},
                    DeadlineCase{"BehindTheBarrier",
                                 7,
                                 {},
                                 "Target is out of range of your gun, Please Upgrade Your Gun "
                                 "Muzzle."},
                    DeadlineCase{"BulletCameraLaunched", 2, [](World&) { Gun::instance->Is_shoot = true; }, ""},
                    DeadlineCase{"TargetKilled", 2, [](World& w) { w.find(objects::characters)->child(0).destroy(); },
                                 ""},
                    DeadlineCase{"TargetHit", 2, [](World&) { Gun::Var1 = outcome::target; }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

/// Missions whose timer warns at a third of its time, and those whose does not.
class LostTargetWarningTest : public LostTargetTimerTest {};

// Looks at 2.9 s and at 3.1 s, either side of a third of 9 s.
TEST_F(LostTargetWarningTest, WarnsAtAThirdOfTheTime) {
    stageTimer(2);
    wait(2.9s);
    EXPECT_FALSE(warningImage->activeInScene());
    wait(0.2s);
    EXPECT_TRUE(warningImage->activeInScene());
}

class LostTargetQuietTest : public LostTargetTimerTest, public testing::WithParamInterface<int> {};

// 8 s is well past the point where a warning would come and still before the deadline at 9 s, so a
// fail cannot confuse the result.
TEST_P(LostTargetQuietTest, GivesNoWarning) {
    stageTimer(GetParam());
    wait(8s);
    EXPECT_FALSE(warningImage->activeInScene());
}

INSTANTIATE_TEST_SUITE_P(Missions, LostTargetQuietTest, testing::Values(10, 14, 17));

// Looks at 3.5 s, past the warning point, then at 9.5 s, past the deadline. The attack comes first
// and the fail reason only after it.
TEST_F(LostTargetTimerTest, MissionTenOldManIsAttackedWhenTimeRunsOut) {
    stage(10, 2, [this](World& w) {
        timer = &w.create("Mission").add<Level2FailDueToLostTarget>();
        timer->FailureTime = 9;
        timer->Target = person(0);
        person(0).setTag(tags::criminalBody);
        w.create(objects::oldMansAttacker);
        // The old man needs an animator with a controller, because the test reads his Die flag
        // from it. The timer is handed no reference to him or to the attacker; they are only
        // present under their names.
        w.create(objects::oldMan).add<Animator>().controller = personController();
    });
    wait(3.5s);
    EXPECT_FALSE(warningImage->activeInScene());
    wait(6s);
    EXPECT_TRUE(world.find(objects::oldMan)->get<Animator>().getBool("Die"));
    EXPECT_TRUE(path(0).active());
    EXPECT_EQ(failsWithin(3s), lostTarget);
}

/// Mission 12: the target gets into the car after 5 s, and the door shuts 4.5 s later.
class CarGetawayTest : public MissionTest {
protected:
    // The door's swing and the car's path are both staged switched off, so any movement seen later
    // was started by the script. The swing takes 1 s, and its end therefore lags that long behind
    // each opening or shutting.
    void SetUp() override {
        MissionTest::SetUp();
        stage(12, 1, [this](World& w) {
            Object& door = w.create("Car Door");
            door.add<Tweener>();
            Tweener& swing = door.get<Tweener>();
            swing.property = Tweener::Property::Rotation;
            swing.to = {0, 70, 0};
            swing.duration = 1s;
            swing.setEnabled(false);
            Object& car = w.create("Car Path");
            car.setActive(false);
            getaway = &w.create("Mission").add<Level12FailDueToLostTarget>();
            getaway->Door = swing;
            getaway->CarPath = car;
            getaway->Target = person(0);
            getaway->Level12Time = 5;
        });
    }

    // Gives the progress of the swing and not degrees: 0 is shut and 1 is fully open, at 70
    // degrees.
    float doorAngle() const { return world.find("Car Door")->get<Tweener>().factor(); }
    // The object exists from the start but is inactive, and find() passes over it until it has
    // been switched on.
    bool carDrivesOff() const { return world.find("Car Path").get() != nullptr; }
    // Sets both signs of a kill, the outcome and the missing target, since a script may look at
    // either.
    void killTarget() {
        Gun::Var1 = outcome::target;
        person(0).destroy();
    }

    Level12FailDueToLostTarget* getaway = nullptr;
};

TEST_F(CarGetawayTest, TheTargetDrivesOffAndIsLost) {
    wait(5.1s);
    EXPECT_TRUE(cued(0, "Entering Car"));
    EXPECT_TRUE(carDrivesOff());
    wait(2s);
    EXPECT_EQ(doorAngle(), 1) << "the door stands open";
    wait(3.5s);  // it shuts 4.5 s after he got in, in 1 s
    EXPECT_EQ(doorAngle(), 0) << "and shuts behind him";
    EXPECT_EQ(failsWithin(3s), lostTarget);
}

// Killed at 2 s, before he would get in at 5 s. By 14 s the whole sequence would have been over,
// so an inactive car path shows that it never began.
TEST_F(CarGetawayTest, ATargetShotFirstLeavesTheCarWhereItIs) {
    wait(2s);
    killTarget();
    wait(12s);
    EXPECT_FALSE(carDrivesOff());
    EXPECT_EQ(doorAngle(), 0);
    EXPECT_EQ(failReason(), "");
}

// Killed at 6 s, a second after getting in. What has begun runs to its end, with the car leaving
// and the door shutting again, but the fail at the end is dropped.
TEST_F(CarGetawayTest, ATargetShotInTheCarLetsTheCarLeaveAndFailsNothing) {
    wait(6s);
    killTarget();
    wait(8s);
    EXPECT_TRUE(carDrivesOff());
    EXPECT_EQ(doorAngle(), 0);
    EXPECT_EQ(failReason(), "");
}

// The bullet camera object in the world stands for a shot in flight. It only puts the fail off:
// once it is gone and the target still lives, the mission is lost after all.
TEST_F(CarGetawayTest, ABulletOnItsWayHoldsTheFailUntilItHasLanded) {
    wait(9s);
    Object& bullet = world.create(objects::bulletCamera4);
    wait(3s);
    EXPECT_EQ(failReason(), "") << "the bullet may still get him";
    bullet.destroy();  // and it did not
    EXPECT_EQ(failsWithin(4s), lostTarget);
}

// The bullet is still in the world when the target dies, and the outcome must hold without waiting
// for it to go.
TEST_F(CarGetawayTest, ABulletThatKillsInTheCarWinsTheMission) {
    wait(9s);
    world.create(objects::bulletCamera4);
    wait(1s);
    killTarget();
    wait(5s);
    EXPECT_EQ(failReason(), "");
}

/// The plain deadlines: each fails with the mission's reason, unless a shot decided it first.
struct TimerCase {
    const char* name;
    int mission;
    double decidedAt;  ///< seconds; 0 for never
    const char* reason;
};

class DeadlineTest : public MissionTest, public testing::WithParamInterface<TimerCase> {};

// Missions 14 and 31 share one test. The outcome is set at decidedAt if there is one, then the
// clock runs to 0.1 s before the deadline, where nothing may have failed yet.
TEST_P(DeadlineTest, FailsOnTimeUnlessAShotCameFirst) {
    const TimerCase& test = GetParam();
    stage(test.mission, 1, [&test](World& w) {
        Object& mission = w.create("Mission");
        // Mission 14 gets its limit of 30 s from the test. For mission 31 no time is set, so the
        // 68 s below must match the script's own.
        if (test.mission == 14) {
            mission.add<Working_14Lvl>().leveltime = 30;
        } else {
            Level31Work& escape = mission.add<Level31Work>();
            escape.Path1 = w.create("Route");
            escape.Path2 = w.create("Escape Route").setActive(false);
        }
    });
    if (test.decidedAt > 0) {
        wait(Seconds{test.decidedAt});
        Gun::Var1 = outcome::target;
    }
    const double deadline = test.mission == 14 ? 30 : 68;
    // Taken from the clock, so that the look falls at the same moment whether or not time was
    // already spent waiting for the shot. With a shot at 29 s and a deadline of 30 s, 0.9 s
    // remain.
    wait(Seconds{deadline - 0.1 - world.time().realNow()});
    EXPECT_EQ(failReason(), "");
    if (test.mission == 31) {
        // The helicopter changes routes at 58 s. A shot at 50 s leaves it on the first route,
        // while one at 62 s comes after the change. Just one of the two routes may be active,
        // which is what find() tells here.
        const bool escapes = test.decidedAt == 0 || test.decidedAt > 58;
        EXPECT_EQ(bool(world.find("Escape Route")), escapes);
        EXPECT_EQ(bool(world.find("Route")), !escapes);
    }
    EXPECT_EQ(failsWithin(3.5s), test.reason);
}

INSTANTIATE_TEST_SUITE_P(Missions, DeadlineTest,
                         testing::Values(TimerCase{"AtmHacked", 14, 0, "ATM System is hacked."},
                                         TimerCase{"AtmSaved", 14, 29, ""},
                                         TimerCase{"HelicopterEscapes", 31, 0, lostTarget},
                                         TimerCase{"HelicopterDownedOnItsRoute", 31, 50, ""},
                                         TimerCase{"HelicopterDownedOnItsEscape", 31, 62, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Mission 18: the target shoots the man with the briefcase after 6 s.
class BriefcaseMurderTest : public MissionTest {
protected:
    // Person 0 is the one who shoots and person 1 his victim. Persons 2 and 3 are given to no
    // field and serve as the crowd.
    void SetUp() override {
        MissionTest::SetUp();
        stage(18, 4, [this](World& w) {
            script = &w.create("Mission").add<Level18Script>();
            script->RealTarget = person(0);
            script->BriefCaseMan = person(1);
            script->Time = 6;
        });
    }

    Level18Script* script = nullptr;
};

TEST_F(BriefcaseMurderTest, TheTargetKillsAndGetsAway) {
    wait(6.1s);
    EXPECT_TRUE(cued(0, "Shoot"));
    // Both are unit directions, so a product above 0.999 means he is turned to within about 2.6
    // degrees of the positive x axis.
    EXPECT_GT(glm::dot(person(0).forward(), axis::right), 0.999f) << "he faces his victim";
    EXPECT_TRUE(cued(1, "Death"));
    EXPECT_FALSE(path(0).active());
    // The victim's path is switched on along with the crowd's although he is dead; what sets him
    // apart is that he gets no Run cue. The shooter's own path is off.
    EXPECT_TRUE(path(1).active() && path(3).active());
    EXPECT_FALSE(cued(1, "Run"));
    EXPECT_TRUE(cued(2, "Run") && cued(3, "Run"));
    EXPECT_EQ(failsWithin(5.5s), lostTarget);
}

// An innocent dies at 1 s, well before the shooting due at 6 s. At 6.5 s neither man may have been
// cued, and the reason given is the innocent's death, not the lost target.
TEST_F(BriefcaseMurderTest, TheAlarmComesFirst) {
    wait(1s);
    killInnocent();
    wait(5.5s);
    EXPECT_FALSE(cued(0, "Shoot"));
    EXPECT_FALSE(cued(1, "Death"));
    EXPECT_EQ(failsWithin(5s), "You Killed an innocent.");
}

}  // namespace
}  // namespace vx
