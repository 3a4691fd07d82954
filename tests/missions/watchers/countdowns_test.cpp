/*
 * Checks the mission countdowns and the trigger volumes that fail a mission when something gets
 * through. CountdownTest stages a clock with a given number of seconds and compares its remaining
 * time, the HUD text and the fail reason at chosen moments. Kills and wins are imitated by writing
 * the enemy counter or Gun::Var1. FailTriggerTest moves a named object through a volume and checks
 * which names count and which reason is kept.
 */
#include "missions/watchers/countdowns.h"

#include "missions/alarm/mission_test.h"
#include "missions/watchers/fail_triggers.h"
#include "platform/physics/collider.h"

namespace vx {
namespace {

/// A countdown of `seconds` on the HUD's timer of mission `mission`, with its first tick 3 s in (1 s for the bomb).
class CountdownTest : public MissionTest {
protected:
    // The clock is made and filled inside the staging callback, and its address is carried out
    // through the captured pointer. The returned reference is good as long as the staged world
    // keeps the component.
    template <class Clock>
    Clock& stageClock(int mission, int seconds) {
        Clock* clock = nullptr;
        stage(mission, 1, [&](World& w) {
            clock = &w.create("Mission").add<Clock>();
            clock->time = seconds;
            clock->TimeFlag = true;
            // Only the bomb's clock is given the HUD timer. With if constexpr the line is dropped
            // for other clocks, which therefore need no such member.
            if constexpr (std::is_same_v<Clock, Level36Work>) clock->Timer = stat->Timer;
        });
        return *clock;
    }
    const std::string& shown() const { return stat->timeText->text; }
};

// Ticks fall at 3 s, 4 s and so on, so 70 becomes 69 at 3 s. About 64 s in, 62 ticks have passed
// and 8 are left; the last one comes at 72 s.
TEST_F(CountdownTest, CountsDownOnTheTimerAndRunsOutOfTime) {
    LevelTimer& clock = stageClock<LevelTimer>(11, 70);
    step(2);
    EXPECT_EQ(shown(), "1:10");
    EXPECT_FALSE(stat->Timer->active());
    wait(3s);
    EXPECT_TRUE(stat->Timer->active());
    EXPECT_EQ(shown(), "1:09");
    wait(61s);
    EXPECT_EQ(shown(), "0:08");
    EXPECT_EQ(failReason(), "");
    wait(8s);
    EXPECT_EQ(shown(), "0:00");
    EXPECT_FALSE(clock.TimeFlag);
    EXPECT_EQ(failsWithin(1s), " Time Up...");
    wait(3s);
    EXPECT_EQ(clock.time, 0) << "stops once it has failed";
}

// Ticks at 3, 4 and 5 s bring 20 down to 17 by 5.5 s. The pause and the cleared enemy count are
// tried one after the other, with the scale put back between them so that only the count can be
// holding the clock at the end.
TEST_F(CountdownTest, FreezesWhenTheLastCriminalDiesAndStandsStillWhilePaused) {
    LevelTimer& clock = stageClock<LevelTimer>(25, 20);
    wait(5.5s);
    EXPECT_EQ(clock.time, 17);
    world.time().scale = 0;
    wait(5s);
    EXPECT_EQ(clock.time, 17) << "a paused game keeps its time";
    world.time().scale = 1;
    counter->TotalEnemies = 0;
    wait(20s);
    EXPECT_EQ(clock.time, 17) << "frozen where it stood";
}

// The clock still runs down, reaching 0 at 7 s, but after a win it neither fails the mission nor
// clears TimeFlag, unlike a clock that runs out undecided.
TEST_F(CountdownTest, AtZeroAfterAWinFailsNothing) {
    LevelTimer& clock = stageClock<LevelTimer>(11, 5);
    Gun::Var1 = outcome::target;
    wait(9s);
    EXPECT_EQ(clock.time, 0);
    EXPECT_TRUE(clock.TimeFlag);
    EXPECT_EQ(failReason(), "");
}

// Ticks at 1, 2, 3 and 4 s bring it to 0 at 4 s, so by 5.5 s it has run out.
TEST_F(CountdownTest, TheBombGoesOffUnlessTheGunmenAreDead) {
    Level36Work& bomb = stageClock<Level36Work>(36, 4);
    EXPECT_TRUE(stat->Timer->active()) << "the timer shows from the start";
    wait(5.5s);
    EXPECT_EQ(shown(), "0:00");
    EXPECT_FALSE(bomb.TimeFlag);
    EXPECT_EQ(failsWithin(1s), "Bomb is Planted on the building.");
}

TEST_F(CountdownTest, TheBombClockStopsWithTheLastGunman) {
    Level36Work& bomb = stageClock<Level36Work>(36, 4);
    wait(2.5s);
    counter->TotalEnemies = 0;
    wait(5s);
    EXPECT_EQ(bomb.time, 2);
    EXPECT_EQ(failReason(), "");
}

/// Something that moves by its transform through a trigger volume at the origin, away from the cast.
class FailTriggerTest : public MissionTest {
protected:
    // The intruder starts at z = -3, clear of the volume, so staging alone cannot set the trigger
    // off. Its name is the only thing that differs between intruders.
    template <class Watcher>
    void stageTrigger(int mission, const char* intruder) {
        stage(mission, 4, [&](World& w) {
            Object& zone = w.create("Watcher");
            zone.add<BoxCollider>(Vec3{2}).trigger = true;
            zone.add<Watcher>();
            mover = &w.create(intruder).setPosition({0, 0, -3});
            mover->add<BoxCollider>(Vec3{0.5f});
        });
        step();
    }
    /// Through the volume and out again.
    void passThrough() {
        // Takes z from -2 to 3 in whole units. The pause after each move lets physics see the
        // object at that place; without it only the last position, already beyond the volume,
        // would count.
        for (int i = 0; i < 6; ++i) {
            mover->setPosition(mover->position() + Vec3{0, 0, 1});
            wait(0.1s);
        }
        mover->setPosition({0, 0, -3});
        wait(0.1s);
    }

    Object* mover = nullptr;
};

TEST_F(FailTriggerTest, MissionSeventeenCarWithWholeTyresGetsAway) {
    stageTrigger<Level17Fail>(17, objects::shotTyre.data());
    passThrough();
    EXPECT_FALSE(world.find("Watcher")->get<Level17Fail>().flag);
    EXPECT_EQ(failsWithin(3.5s), "You lost your Target");
}

// The flag that the tyre clears must still be set after a bystander has made the same passage.
TEST_F(FailTriggerTest, OnlyTheTyreOrTheCubeCounts) {
    stageTrigger<Level17Fail>(17, "Bystander");
    passThrough();
    EXPECT_TRUE(world.find("Watcher")->get<Level17Fail>().flag);
    EXPECT_EQ(failsWithin(3.5s), "");
}

TEST_F(FailTriggerTest, MissionThirteenGangReachingACubeGetsAway) {
    stageTrigger<LevelFailOnCubeTouch>(13, objects::failCube.data());
    passThrough();
    EXPECT_EQ(failsWithin(3.5s), "You lost your Target");
}

// The death comes first, so its reason must stand. The second look, 2 s later, would catch a fail
// from the cube that replaced it late.
TEST_F(FailTriggerTest, MissionThirteenCubeAfterAnInnocentsDeathLeavesItsOwnReason) {
    stageTrigger<LevelFailOnCubeTouch>(13, objects::failCube.data());
    killInnocent();
    passThrough();
    wait(3s);
    EXPECT_EQ(failsWithin(1s), "You Killed an innocent.");
    wait(2s);
    EXPECT_EQ(failReason(), "You Killed an innocent.");
}

}  // namespace
}  // namespace vx
