// What the shops sold, at work in a mission: the scope's zoom range and red dot, and the three missions whose limit a
// good enough rifle lifts.
#include <gtest/gtest.h>

#include "core/upgrades/upgrades_in_missions.h"
#include "mission_fixture.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/ui/controls.h"

namespace vx {
namespace {

class Upgrades : public MissionTest {
protected:
    /// Opens mission `index` with this rifle in hand and these attachments bought.
    void loadWith(int index, int rifle, int scope = 0, int muzzle = 0, int ammo = 0) {
        save().set(keys::gun, rifle);
        save().set(keys::gunScope, scope);
        save().set(keys::gunMuzzle, muzzle);
        save().set(keys::gunAmmo, ammo);
        load(index);
    }
    template <class T>
    T& only() {
        const std::vector<Ref<T>> found = world.all<T>();
        EXPECT_EQ(found.size(), 1U);
        return *found.front();
    }
};

/// The zoom range that a rifle and scope give in a mission.
struct ZoomCase {
    int rifle;
    int scope;
    int mission;  ///< from 0
    float maximum;
    bool redDot;
};

class ZoomRange : public Upgrades, public testing::WithParamInterface<ZoomCase> {};

TEST_P(ZoomRange, FollowsTheRifleTheScopeAndTheMission) {
    const ZoomCase c = GetParam();
    loadWith(c.mission, c.rifle, c.scope);
    const UpgradationWorkOnLevels& upgrades = only<UpgradationWorkOnLevels>();
    EXPECT_EQ(upgrades.ZoomSlider->max, c.maximum);
    EXPECT_EQ(upgrades.RedDot->active(), c.redDot);
}

INSTANTIATE_TEST_SUITE_P(Rifles, ZoomRange,
                         testing::Values(ZoomCase{0, 0, 4, 9, true}, ZoomCase{0, 1, 9, 12, true},
                                         ZoomCase{0, 1, 10, 14, false}, ZoomCase{0, 2, 20, 16, true},
                                         ZoomCase{0, 3, 0, 16, true}, ZoomCase{1, 0, 3, 17, true},
                                         ZoomCase{2, 0, 3, 18, true}, ZoomCase{3, 2, 30, 18, true},
                                         ZoomCase{4, 0, 3, 17, true}));

/// Whether a mission's built-in limit is lifted for a rifle and its attachments.
struct LimitCase {
    int mission;  ///< from 0: 6 and 14 have a barrier of range, 16 two armoured gunmen
    int rifle;
    int muzzle;
    int ammo;
    bool lifted;
};

class Limits : public Upgrades, public testing::WithParamInterface<LimitCase> {};

TEST_P(Limits, AreLiftedOnlyForAGoodEnoughRifle) {
    const LimitCase c = GetParam();
    loadWith(c.mission, c.rifle, 0, c.muzzle, c.ammo);
    switch (c.mission) {
        case 6: EXPECT_EQ(!only<OnStartLevel7>().RangeCubeLevel7->active(), c.lifted); break;
        case 14: EXPECT_EQ(!only<OnStartLevel15>().RangeCubeLevel15->active(), c.lifted); break;
        default: {
            const OnStartLevel17& armour = only<OnStartLevel17>();
            for (const Ref<Object>& gunman : {armour.Level17Enemy1, armour.Level17Enemy2}) {
                EXPECT_EQ(gunman->get<DamageReceiver>().hp, c.lifted ? 100 : 200);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, Limits,
                         testing::Values(LimitCase{6, 0, 0, 0, false}, LimitCase{6, 0, 1, 0, true},
                                         LimitCase{14, 0, 1, 0, false}, LimitCase{14, 0, 2, 0, true},
                                         LimitCase{6, 3, 3, 0, false}, LimitCase{14, 2, 0, 0, true},
                                         LimitCase{16, 0, 0, 1, false}, LimitCase{16, 0, 0, 2, true},
                                         LimitCase{16, 1, 0, 0, true}, LimitCase{16, 4, 0, 3, false}));

}  // namespace
}  // namespace vx
