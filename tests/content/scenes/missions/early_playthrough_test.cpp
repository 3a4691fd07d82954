// Missions 2 to 19 played through the rifle as a player holds it: the briefing, the scope, the held breath and the fire
// button, to the complete panel with its coins, or to the fail panel with its reason. With VEXMOOR_SHOTS=<dir> each
// run also saves the opening view, the mark in the scope and the bullet camera.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/mission/mission_scene.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/panels/mission_rewards.h"
#include "core/rifle/fps_input_controller.h"
#include "core/rifle/gun.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/mission_play.h"

namespace vx {
namespace {

/// One round: at the zone of the person, or at the collider of the object itself where `zone` is empty.
struct Shot {
    std::string_view name;
    std::string_view zone = "Head Zone";
};

/// The attachment levels that the mission grid has asked for by the time mission `number` is offered: each becomes
/// due after so many wins, and mission `number` comes after `number - 1` of them.
void upgradeFor(Preferences& preferences, int number) {
    const int won = number - 1;
    const auto due = [won](std::initializer_list<int> afterWins) {
        int level = 0;
        for (const int wins : afterWins) level += won >= wins ? 1 : 0;
        return level;
    };
    preferences.set(keys::gunScope, due({1, 10, 18}));
    preferences.set(keys::gunMagazine, due({2, 12, 20}));
    preferences.set(keys::gunMuzzle, due({3, 14, 22}));
    preferences.set(keys::gunAmmo, due({4, 16}));  // the grid never asks for the third rounds
}

/// A mission of the campaign in the mission scene, with the save of a player who has won those before it.
class PlayedMission : public MissionPlay {
protected:
    /// Loads mission `number` from 1 and plays the briefing and the intro through to the rifle in hand.
    void begin(int number, bool upgraded = true, std::initializer_list<std::pair<std::string_view, int>> save = {}) {
        number_ = number;
        Preferences& preferences = world.service<Preferences>();
        preferences.set(keys::tutorial, 1);
        preferences.set(keys::levelComplete, number - 1);
        if (upgraded) upgradeFor(preferences, number);
        for (const auto& [key, value] : save) preferences.set(key, value);
        preferences.set(keys::levelNum, number - 1);
        preferences.set(keys::levelNum1, number - 1);
        world.loadScene(0);
        step();
        takeUpTheRifle();
        if (HasFatalFailure()) return;
        picture(fmt::format("mission{}-opening.png", number));
    }

    /// Where a round for `shot` must go now, if its mark is in the scene.
    std::optional<Vec3> markOf(const Shot& shot) {
        const Ref<Object> found = world.find(shot.name);
        if (!found) return std::nullopt;
        const Ref<Object> part = shot.zone.empty() ? found : found->descendantNamed(shot.zone);
        if (!part) return std::nullopt;
        if (const Ref<Collider> collider = part->find<Collider>()) return collider->bounds().centre();
        return part->position();
    }
    Object& eye() { return Gun::instance->NormalCamera->object(); }
    /// The mark is in the scene and nothing stands between it and the eye, as a player waits for a clear shot.
    bool inSight(const Shot& shot) {
        const std::optional<Vec3> mark = markOf(shot);
        if (!mark) return false;
        const Vec3 direction = glm::normalize(*mark - eye().position());
        auto seen = world.service<Physics>().raycast(eye().position(), direction, 2000);
        // The limit of a short muzzle's range is a wall for the round only: the eye sees through it.
        if (seen && seen->object && seen->object->name() == "Range Limit")
            seen = world.service<Physics>().raycast(seen->point + direction * 0.05f, direction, 2000);
        const Ref<Object> found = world.find(shot.name);
        for (const Object* part = seen ? seen->object.get() : nullptr; part; part = part->parent()) {
            if (part == found.get()) return true;
        }
        return false;
    }
    /// Yaw and pitch in degrees, as the look controller keeps them, of a direction.
    static Vec2 anglesOf(Vec3 direction) {
        return {glm::degrees(std::atan2(direction.x, direction.z)),
                -glm::degrees(std::atan2(direction.y, glm::length(Vec2{direction.x, direction.z})))};
    }
    /// Turns the player to this yaw and pitch, as a rotation given from outside, which the look controller takes over.
    void turnTo(Vec2 angles) {
        world.findWithTag(tags::player)->setEuler({0, angles.x, 0});
        eye().setLocalEuler({angles.y, 0, 0});
        turned_ = angles;
    }
    /// One frame of following the mark with the crosshair, as a finger on the look area does: it steps, sees where
    /// the mark has gone and how far the sway and the kick carried the view from where it was put, and turns onto
    /// where the mark will be in the next frame, less that drift.
    /// False once the mark has gone from the scene: a person hit is taken away.
    bool track(const Shot& shot, bool fresh) {
        const std::optional<Vec3> before = markOf(shot);
        step();
        const std::optional<Vec3> now = markOf(shot);
        if (!before || !now) return false;
        Vec2 drift{};
        if (!fresh) {
            drift = anglesOf(eye().forward()) - turned_;
            drift.x = wrapAngle(drift.x);
        }
        turnTo(anglesOf(*now + (*now - *before) - eye().position()) - drift);
        return true;
    }
    void aimAt(const Shot& shot) {
        for (int frame = 0; frame < 4; ++frame) ASSERT_TRUE(track(shot, frame == 0)) << shot.name << " left the scene";
    }
    Vec2 turned_{};  ///< the yaw and pitch last given to the player

    /// The player's whole road to one round: the rifle ready, the scope in, the breath held until the sway dies, the
    /// mark found again, and the fire button.
    void fire(const Shot& shot, bool last) {
        ASSERT_TRUE(until([&] { return inSight(shot); }, 30s)) << shot.name << " never came into sight";
        ASSERT_TRUE(until(
            [this] {
                return Gun::Active && Gun::instance->gunState == GunState::Ready && Gun::instance->AmmoIn > 0 &&
                       FPSInputController::instance && FPSInputController::instance->ShootButtonFlag &&
                       world.service<Ui>().findControl("Fire Button");
            },
            10s))
            << "the rifle is never ready for " << shot.name;
        aimAt(shot);
        if (!Gun::instance->Zooming) {
            tap("Scope Button");
            wait(1.5s);
        }
        // The held breath slows the clock to half, so the sway takes a second of real time to die. Where the button
        // is away, the crosshair follows the mark through the sway.
        const auto stealth = world.service<Ui>().findControl("Stealth Button");
        if (stealth) world.service<Input>().fingerDown(2, stealth->rect.centre());
        wait(1.2s);
        aimAt(shot);
        if (last) picture(fmt::format("mission{}-scope.png", number_));
        sighted_ += fmt::format(" {}:{}", shot.name, crosshairOn());
        const auto trigger = world.service<Ui>().findControl("Fire Button");
        ASSERT_TRUE(trigger);
        world.service<Input>().fingerDown(1, trigger->rect.centre());
        for (int frame = 0; frame < 3 && track(shot, false); ++frame) {
        }
        world.service<Input>().fingerUp(1, trigger->rect.centre());
        if (stealth) world.service<Input>().fingerUp(2, stealth->rect.centre());
        step(2);
    }

    /// Fires every shot in turn; a picture of the bullet camera if the last one launched it.
    void fireAll(const std::vector<Shot>& shots) {
        for (std::size_t i = 0; i < shots.size(); ++i) {
            const bool last = i + 1 == shots.size();
            fire(shots[i], last);
            if (HasFatalFailure()) return;
            if (!last) step(30);  // the bolt, and the fall of the one hit
        }
        if (until([] { return Gun::dummyVar == 1; }, 1s)) {
            wait(1.2s);
            picture(fmt::format("mission{}-bullet.png", number_));
        }
    }

    /// What the crosshair lies on, for the messages of a round that missed.
    std::string crosshairOn() {
        const Object& eye = Gun::instance->NormalCamera->object();
        const auto seen = world.service<Physics>().raycast(eye.position(), eye.forward(), 1000);
        if (!seen || !seen->object) return "the sky";
        const Object* person = seen->object->parent();
        return fmt::format("{} of {} at {:.0f} m", seen->object->name(), person ? person->name() : "", seen->distance);
    }
    std::string sighted_;  ///< what each round was aimed at

    static bool shown(const Ref<Object>& panel) { return panel && panel->activeInScene(); }
    std::string reason() const { return GameStat::_instance->FailReason->text; }
    int coins() { return world.service<Preferences>().getInt(keys::coins); }

    int number_ = 0;
};

/// How a mission is won: the rounds in the order its scripts allow, and what the panel then pays for.
struct Win {
    int number;
    std::vector<Shot> shots;
    Seconds settle = 0s;  ///< of play before the first round, while the mark comes into the open
    int kills = 1;        ///< the counter's kills that the panel pays for
    int headshots = 1;
};

class Wins : public PlayedMission, public testing::WithParamInterface<Win> {};

TEST_P(Wins, ThroughTheRifleToTheCompletePanelWithItsCoins) {
    const Win& win = GetParam();
    begin(win.number);
    wait(win.settle);
    fireAll(win.shots);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([] { return shown(GameStat::_instance->CompletePanel); }, 40s))
        << "not won; outcome " << Gun::Var1 << ", aimed at" << sighted_
        << (shown(GameStat::_instance->FailPanel) ? ", failed: " + reason() : "");
    wait(2s);
    EXPECT_FALSE(shown(GameStat::_instance->FailPanel)) << reason();
    EXPECT_EQ(world.time().scale, 1.0f);
    EXPECT_EQ(Gun::HeadshotCounter, win.headshots);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), win.number);
    EXPECT_EQ(coins(),
              missionRewards[static_cast<std::size_t>(win.number - 1)] + 100 * win.kills + 200 * win.headshots);
}

const Win wins[] = {
    {2, {{"Real Target"}}},
    {3, {{"Real Target"}}},
    {4, {{"Real Target"}}},
    {5, {{"Terrorist Lookout"}, {"Terrorist Gunner"}, {"Terrorist Leader"}}, 0s, 3, 3},
    {6, {{"Robber 2"}, {"Robber"}, {objects::capTarget}}, 0s, 3, 3},
    {7, {{"Real Target"}}},
    {8, {{"Real Target"}}},
    {9, {{objects::fatCriminal}, {objects::blackCriminal}}, 0s, 2, 2},
    {10, {{objects::oldMansAttacker}}},
    {11, {{"Real Target"}}},
    {12, {{"Real Target"}}, 3s},
    {13, {{"Grocery Robber 1"}, {"Grocery Robber 2"}, {"Grocery Robber 3"}}, 0s, 3, 3},
    {14, {{"Real Target"}}},
    {15, {{"Real Target"}}},
    {16, {{"Real Target"}}},
    {17, {{objects::shotTyre, ""}, {"Target1_2"}, {"Target2_2"}}, 0s, 2, 2},
    {18, {{"Real Target"}}, 6s},
    {19, {{"Real Target"}}},
};

INSTANTIATE_TEST_SUITE_P(Missions, Wins, testing::ValuesIn(wins),
                         [](const auto& info) { return fmt::format("Mission{}", info.param.number); });

/// How a mission is lost its own way: the rounds that lose it, if any, then the wait for the panel and its reason.
struct Loss {
    int number;
    std::vector<Shot> shots;
    std::string_view reason;
    bool upgraded = true;  ///< with the attachments asked for by then
};

class Losses : public PlayedMission, public testing::WithParamInterface<Loss> {};

TEST_P(Losses, ToTheFailPanelWithItsReason) {
    const Loss& loss = GetParam();
    begin(loss.number, loss.upgraded);
    for (const Shot& shot : loss.shots) {
        fire(shot, false);
        ASSERT_FALSE(HasFatalFailure());
        step(30);
    }
    ASSERT_TRUE(until([] { return shown(GameStat::_instance->FailPanel); }, 90s))
        << "still running; outcome " << Gun::Var1 << ", aimed at" << sighted_;
    wait(1s);
    EXPECT_EQ(reason(), loss.reason) << "aimed at" << sighted_;
    EXPECT_FALSE(shown(GameStat::_instance->CompletePanel));
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), loss.number - 1);
    EXPECT_EQ(coins(), 300 + 200 * Gun::HeadshotCounter);
}

constexpr std::string_view innocent = "You Killed an innocent.";
const Loss losses[] = {
    {2, {{"Waiting Woman"}}, innocent},
    {3, {{"Dealer"}}, innocent},
    {4, {{"Buyer"}}, innocent},
    {5, {{"Terrorist Leader"}}, "You are dead"},
    {6, {{"Bank Guard"}}, innocent},
    // A plain muzzle's round stops on the limit of range and fails nothing; the killer then gets away.
    {7, {{"Real Target"}}, "Target is out of range of your gun, Please Upgrade Your Gun Muzzle.", false},
    {8, {{"Waiting Woman"}}, innocent},
    {9, {{objects::fatCriminal}}, "You are dead"},
    {10, {{objects::oldMan}}, innocent},
    {11, {{"Bodyguard"}}, innocent},
    {12, {{"Lookout"}}, innocent},
    {13, {{"Grocer"}}, innocent},
    {14, {{"Night Worker"}}, innocent},
    {15, {{"Contact"}}, innocent},
    {16, {{"Shop Girl"}}, innocent},
    {17, {{"Onlooker"}}, innocent},
    {18, {{"Agent Brask"}}, innocent},
    {19, {{"Cameraman"}}, innocent},
};

INSTANTIATE_TEST_SUITE_P(Missions, Losses, testing::ValuesIn(losses),
                         [](const auto& info) { return fmt::format("Mission{}", info.param.number); });

}  // namespace
}  // namespace vx

namespace vx {
namespace {

/// Fires at `name` until it falls or the mission is decided, at most `rounds` times.
class ArmouredGunmen : public PlayedMission {
protected:
    void fireUntilDown(std::string_view name, int rounds) {
        for (int i = 0; i < rounds && world.find(name) && Gun::Active && !decided(); ++i) {
            fire({name, "Body Zone"}, false);
            if (HasFatalFailure()) return;
            step(30);
        }
    }
    static bool decided() { return shown(GameStat::_instance->CompletePanel) || shown(GameStat::_instance->FailPanel); }
};

// With the plain rounds each gunman of the fountain takes 200 points, so the last one falls to his second round:
// that round is the deciding shot, with the bullet camera, and wins the mission.
TEST_F(ArmouredGunmen, PlainRoundsWinTheFountainWithTheBulletCamera) {
    begin(9, true, {{keys::gunAmmo, 0}});
    fireUntilDown(objects::fatCriminal, 4);
    fireUntilDown(objects::blackCriminal, 4);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until(decided, 40s)) << "neither won nor lost; outcome " << Gun::Var1;
    ASSERT_TRUE(shown(GameStat::_instance->CompletePanel)) << reason();
    EXPECT_EQ(Gun::Var1, outcome::lastCriminal);
    EXPECT_EQ(Gun::dummyVar, 1) << "won without the bullet camera";
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

// The thug's fall sets the old man running from his bench; the deciding shot must not leave him running on the spot.
TEST_F(PlayedMission, TheOldManFleesOnceHisAttackerFalls) {
    begin(10);
    fireAll({{objects::oldMansAttacker}});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(until([] { return Gun::dummyVar == 1; }, 2s));
    const Ref<Object> oldMan = world.find(objects::oldMan);
    ASSERT_TRUE(oldMan);
    const Vec3 bench = oldMan->position();
    ASSERT_TRUE(until([] { return shown(GameStat::_instance->CompletePanel); }, 40s));
    ASSERT_TRUE(oldMan) << "taken away with the mission before he could run";
    EXPECT_GT(glm::length(oldMan->position() - bench), 3) << "he runs on the spot";
}

}  // namespace
}  // namespace vx
