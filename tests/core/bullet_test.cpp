// The bullet of the deciding shot: held by a pause, never left halted, and always ending in its kill.
#include <gtest/gtest.h>

#include "core/bullet/bullet_follow_action.h"
#include "core/panels/pause_game.h"
#include "mission_fixture.h"
#include "services/names/objects.h"

namespace vx {
namespace {

class DecidingBullet : public MissionTest {
protected:
    // Null until a shot has created the bullet, so tests wait for it before they use it.
    bullet_follow_action* bullet() { return bullet_follow_action::instance.get(); }
    // Tests the pointer first, which lets it be polled from the moment of firing.
    bool flying() { return bullet() && bullet()->isShoot; }
    bool won() { return stat().CompletePanel->activeInScene(); }
};

TEST_F(DecidingBullet, HoldsStillWhilePausedAndFliesOnWhenResumed) {
    load(0);
    begin();
    aimAndFire("Real Target", "Head Zone");
    ASSERT_TRUE(until([&] { return flying(); }, 3s));
    wait(0.3s);
    pause_game& menu = world.find(objects::canvasOfPanels)->get<pause_game>();
    menu.pause();
    // A copy, not a reference, so it keeps the place where the pause caught the bullet; the
    // comparison after two seconds allows no drift.
    const Vec3 at = bullet()->object().position();
    wait(2s);
    EXPECT_EQ(bullet()->object().position(), at);
    menu.resume_game();
    EXPECT_TRUE(until([&] { return won(); }, 30s));
}

TEST_F(DecidingBullet, ALetGoBeforeTheHaltKeepsItFromHalting) {
    load(0);
    begin();
    aimAndFire("Real Target", "Head Zone");
    // Waits only for the bullet to exist, not for it to fly, so that the release comes before any
    // halt.
    ASSERT_TRUE(until([&] { return bullet() != nullptr; }, 3s));
    StopBullet{}.RunBullet();  // the presentation ended early
    bool halted = false;
    // The condition does two jobs on each check: it records a halt seen on the way, and it ends
    // the wait once the distance falls below 0.5.
    ASSERT_TRUE(until(
        [&] {
            if (bullet()->dis > 0.5f && bullet()->dis < 36 && bullet()->a == 1) halted = true;
            return bullet()->dis < 0.5f;
        },
        20s));
    EXPECT_FALSE(halted);
    EXPECT_TRUE(until([&] { return won(); }, 30s));
}

/// The target steps aside after the shot, by this many units, or the player fires from this far.
struct FlightCase {
    const char* name;
    // Measured along the target's own right.
    float sidestep;
    float range;  ///< 0 keeps the nest
};

class Flights : public DecidingBullet, public testing::WithParamInterface<FlightCase> {};

TEST_P(Flights, EndInTheKill) {
    load(0);
    begin();
    if (GetParam().range > 0) {
        Object& player = *world.findWithTag("Player");
        const Vec3 target = world.find("Real Target")->position();
        // A unit vector from the target towards the player, so a range of 80 puts the player 80
        // units off on the same line.
        const Vec3 away = glm::normalize(player.position() - target);
        player.setPosition(target + away * GetParam().range);
        step(2);
    }
    aimAndFire("Real Target", "Head Zone");
    // The shot is already decided as a hit before the target moves, so the sidestep tests the
    // flight and not the aim.
    ASSERT_EQ(Gun::Var1, outcome::target);
    Object& target = *world.find("Real Target");
    target.setPosition(target.position() + target.right() * GetParam().sidestep);
    EXPECT_TRUE(until([&] { return won(); }, 40s));
    // Mission 0 is the first one, so its win leaves a count of 1.
    EXPECT_EQ(save().getInt(keys::levelComplete), 1);
}

// The last argument names each run after its case, so the names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Shots, Flights,
                         testing::Values(FlightCase{"still", 0, 0}, FlightCase{"stepsAside", 1.5f, 0},
                                         FlightCase{"runsOff", 6, 0}, FlightCase{"near", 0, 80},
                                         FlightCase{"far", 0.5f, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx
