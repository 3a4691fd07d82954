#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/shot/get_parent.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/physics/physics.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/mission_play.h"

namespace vx {
namespace {

/// The early missions of the campaign, loaded as a player would, past the briefing and the hand.
class EarlyMission : public MissionSceneTest {
protected:
    void load(int number) {
        world.service<Preferences>().set(keys::levelNum, number - 1);
        world.service<Preferences>().set(keys::levelNum1, number - 1);
        world.loadScene(0);
        step();
        // Through the photograph, the hand and the slide, where the mission has them, as the first mission's are.
        wait(2s);
        for (const std::string_view label : {"GOT IT", "Slide Track"}) {
            if (world.service<Ui>().findControl(label)) {
                tap(label);
                wait(3s);
            }
        }
        step(120);
    }

    Object& people() { return *world.find(objects::characters); }
    Vec3 eye() { return world.findWithTag(tags::player)->descendantNamed(objects::fpsCamera)->position(); }

    /// What a round from the eye meets on its way to this point.
    std::optional<RayHit> sightOf(Vec3 point) {
        const Vec3 toward = point - eye();
        return world.service<Physics>().raycast(eye(), glm::normalize(toward), glm::length(toward) + 2);
    }
    /// The person a round at their head would strike, if it strikes a person's hit zone at all.
    Object* struckAt(Object& person) {
        const auto hit = sightOf(person.descendantNamed("Head Zone")->position());
        if (!hit || !hit->object) return nullptr;
        if (!hit->object->find<GetParent>())
            ADD_FAILURE() << "the round meets " << hit->object->name() << " at " << hit->distance;
        const Ref<GetParent> owner = hit->object->find<GetParent>();
        return owner ? &*owner->parentobj : nullptr;
    }
    std::string reason() { return GameStat::_instance->FailReason->text; }
};

struct Cast {
    int mission;
    int criminals;  ///< the counter's start
};

class EachEarlyMission : public EarlyMission, public testing::WithParamInterface<Cast> {};

// Every one builds cleanly, counts its criminals, and each person the rifle must kill can be hit from the nest with
// nothing in the way, at a range the rifle serves.
TEST_P(EachEarlyMission, CountsItsCriminalsAndShowsThemToTheRifle) {
    if (GetParam().mission == 7) world.service<Preferences>().set(keys::gunMuzzle, 1);
    load(GetParam().mission);
    ASSERT_TRUE(GameStat::_instance);
    EXPECT_EQ(world.find(objects::gameManager)->get<EnemyCounter>().TotalEnemies, GetParam().criminals);
    int killable = 0;
    for (Object* person : people().children()) {
        const std::string tag(person->descendantNamed("Head Zone")->tag());
        if (tag == tags::innocent) continue;
        ++killable;
        const float range = glm::length(person->position() - eye());
        EXPECT_GE(range, 80) << person->name();
        EXPECT_LE(range, 400) << person->name();
        EXPECT_EQ(struckAt(*person), person) << person->name() << " is hidden from the nest";
    }
    EXPECT_EQ(killable, std::max(1, GetParam().criminals));
    wait(5s);  // the opening seconds of every script run against the real scene
}

INSTANTIATE_TEST_SUITE_P(Missions, EachEarlyMission,
                         testing::Values(Cast{2, 1}, Cast{3, 1}, Cast{4, 1}, Cast{5, 3}, Cast{6, 3}, Cast{7, 1},
                                         Cast{8, 1}, Cast{9, 2}, Cast{10, 1}, Cast{11, 1}, Cast{12, 1}, Cast{13, 3}),
                         [](const auto& info) { return fmt::format("Mission{}", info.param.mission); });

struct OwnLoss {
    int mission;
    int seconds;  ///< of play without a shot before the panel must show
    std::string_view reason;
};

class EachOwnLoss : public EarlyMission, public testing::WithParamInterface<OwnLoss> {};

// Waiting loses each mission its own way: the target walks off, the clock runs out, the car leaves, the robbers
// reach the end of the street.
TEST_P(EachOwnLoss, IsLostByWaiting) {
    load(GetParam().mission);
    const double from = world.time().now();
    wait(Seconds{GetParam().seconds});
    EXPECT_GE(world.time().now() - from, GetParam().seconds - 1) << "held at scale " << world.time().scale;
    ASSERT_TRUE(GameStat::_instance->FailPanel->activeInScene()) << "no fail panel";
    EXPECT_EQ(reason(), GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Missions, EachOwnLoss,
    testing::Values(OwnLoss{2, 46, "You lost your Target"},
                    OwnLoss{7, 42, "Target is out of range of your gun, Please Upgrade Your Gun Muzzle."},
                    OwnLoss{10, 36, "You lost your Target"}, OwnLoss{11, 60, " Time Up..."},
                    OwnLoss{12, 28, "You lost your Target"}, OwnLoss{13, 62, "You lost your Target"}),
    [](const auto& info) { return fmt::format("Mission{}", info.param.mission); });

// Without a better muzzle the seventh mission's round stops short of the killer; with it, it reaches him.
TEST_F(EarlyMission, SeventhKillerIsOutOfRangeUntilTheMuzzleIsUpgraded) {
    load(7);
    Object& killer = people().child(0);
    const auto hit = sightOf(killer.descendantNamed("Head Zone")->position());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->tag(), tags::building);
    EXPECT_EQ(hit->object->name(), "Range Limit");
}

// Mission 5: the first gunman's death sets the others firing, and the player dies of it.
TEST_F(EarlyMission, FifthGunmenShootThePlayerDownOnceOneFalls) {
    load(5);
    people().child(0).get<DamageManager>().hp = 0;
    wait(26s);
    ASSERT_TRUE(GameStat::_instance->FailPanel->activeInScene());
    EXPECT_EQ(reason(), "You are dead");
}

// Mission 12: Tavin is inside and the car away before the mission is lost.
TEST_F(EarlyMission, TwelfthTargetRidesOffInTheCar) {
    load(12);
    // A handle, since the car is gone from the scene once it has driven off.
    const Ref<Object> car = world.find("Sports Car");
    const Vec3 parked = car->position();
    float farthest = 0;
    for (int frame = 0; frame < 22 * 60; ++frame) {
        step();
        if (car) farthest = std::max(farthest, glm::length(car->position() - parked));
    }
    EXPECT_GT(farthest, 10);
    EXPECT_FALSE(world.find(objects::realTarget));  // out of sight inside
}

}  // namespace
}  // namespace vx
