// The rifle in hand, its magazine and reload, the stealth meter's hold on the clock, the tutorial's gates and the
// save's indices brought into range.
#include <limits>

#include <gtest/gtest.h>

#include "core/hud/level_loading.h"
#include "core/hud/stealth_meter.h"
#include "core/intro/tutorial_gate.h"
#include "core/mission/stored_index.h"
#include "core/panels/pause_game.h"
#include "core/rifle/gun_handle.h"
#include "mission_fixture.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx {
namespace {

class Rifle : public MissionTest {
protected:
    /// Points the rifle up at the empty sky, where a shot decides nothing.
    void aimAtSky() {
        // The small forward part keeps the direction off the vertical axis, where a look rotation
        // has no definite heading.
        world.findWithTag("Player")->setRotation(lookRotation(Vec3{0, 1, 0.3f}));
        step(2);
    }
    int litIcons() {
        int lit = 0;
        // Reads each icon's own active flag, so an inactive parent in the display does not change
        // the count.
        for (const Ref<Object>& icon : level_loading::instance->ammo_white) lit += icon->active() ? 1 : 0;
        return lit;
    }
};

// The rifle that other code reaches through Gun::instance must be the very one the handle holds,
// and the remaining rifles must be switched off. Each pass loads the mission again, because the
// choice is taken from the save.
TEST_F(Rifle, TheRifleInHandIsTheOneTheSaveChose) {
    for (int rifle = 0; rifle < mainRifleCount; ++rifle) {
        SCOPED_TRACE(rifle);
        save().set(keys::gun, rifle);
        load(1);
        begin();
        GunHanddle& handle = *world.findWithTag("Player")->findInChildren<GunHanddle>();
        ASSERT_TRUE(Gun::instance);
        EXPECT_EQ(Gun::instance, handle.CurrentGun);
        EXPECT_TRUE(Gun::instance->object().activeInScene());
        for (const Ref<Gun>& other : handle.Guns) {
            if (other != handle.CurrentGun) {
                EXPECT_FALSE(other->object().active());
            }
        }
    }
}

// The magazine holds two and one more round is already chambered, so 1 + 2 = 3 shots come before
// the reload. After it the count is two in all, because the chambered round now comes out of the
// magazine: one in the chamber and one left in the clip.
TEST_F(Rifle, TheFirstRifleWithTheFirstMagazineFiresThreeTimesBeforeItReloads) {
    save().set(keys::gun, 0);
    save().set(keys::gunMagazine, 0);
    load(1);
    begin();
    aimAtSky();
    Gun& gun = *Gun::instance;
    ASSERT_EQ(gun.ClipSize, 2);
    int shots = 0;
    ASSERT_TRUE(until(
        [&] {
            // The state is tested before the shot, so the loop ends as soon as the reload begins
            // and does not call Shoot() during it.
            if (gun.gunState == GunState::ReloadStart || gun.gunState == GunState::Reloading) return true;
            const int chambered = gun.AmmoIn;
            gun.Shoot();
            // Counts the round that really left the chamber. A call that Shoot() ignores, as when
            // the chamber is empty, leaves AmmoIn alone and adds zero.
            shots += chambered - gun.AmmoIn;
            return false;
        },
        10s));
    EXPECT_EQ(shots, 3);
    ASSERT_TRUE(until([&] { return gun.gunState == GunState::Ready && gun.AmmoIn == 1; }, 6s));
    EXPECT_EQ(gun.Clip + gun.AmmoIn, 2) << "the reload refills the magazine, and the bolt chambers one";
}

TEST_F(Rifle, AFreshSaveRefillsTheMagazineIconsOnTheModelThatReloaded) {
    save().set(keys::gun, 1);  // four rounds, four icons
    load(1);
    begin();
    EXPECT_EQ(save().getString(keys::outcome), "null");
    aimAtSky();
    // Four lit icons are a precondition: the four presses below then empty the magazine exactly,
    // and the last one sets off the reload.
    ASSERT_EQ(litIcons(), 4);
    for (int press = 0; press < 4; ++press) {
        // The fire button comes back 0.75 s after each press.
        ASSERT_TRUE(until([&] { return world.service<Ui>().findControl("Fire Button").has_value(); }, 3s));
        tap("Fire Button");
    }
    EXPECT_EQ(litIcons(), 0);
    // The model is fetched while it still has its tag; the reference stays usable after the tag is
    // taken away below.
    Object& model = *world.findWithTag("gun_used2");
    ASSERT_TRUE(model.get<Animation>().isPlaying("Reload"));
    model.setTag("Untagged");  // a search by tag at the reload's end would find no model now
    wait(4s);
    EXPECT_EQ(litIcons(), 4);
    EXPECT_FALSE(model.get<Animation>().isPlaying("Reload"));
    EXPECT_TRUE(world.service<Ui>().findControl("Fire Button"));
}

// The refill must not depend on the model's animation being able to run. The model goes off just
// before the fourth and last press, so it is already inactive when the reload begins, and the
// icons and the fire button must come back all the same.
TEST_F(Rifle, AReloadWithTheRifleModelSwitchedOffStillRefillsTheMagazine) {
    save().set(keys::gun, 1);
    load(1);
    begin();
    aimAtSky();
    Object& model = *world.findWithTag("gun_used2");
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(until([&] { return world.service<Ui>().findControl("Fire Button").has_value(); }, 3s));
        if (press == 3) model.setActive(false);  // as the scope's view may leave it when the last round goes
        tap("Fire Button");
    }
    wait(4s);
    EXPECT_EQ(litIcons(), 4);
    EXPECT_TRUE(world.service<Ui>().findControl("Fire Button"));
}

// The same call is made twice. During the pause it leaves the chambered round in place, and after
// the resume it takes AmmoIn from 1 to 0, which shows that the pause alone had held it back.
TEST_F(Rifle, APausedOrFrozenRifleDoesNotFire) {
    load(1);
    begin();
    aimAtSky();
    Gun& gun = *Gun::instance;
    world.find(objects::canvasOfPanels)->get<pause_game>().pause();
    gun.Shoot();
    EXPECT_EQ(gun.AmmoIn, 1);
    world.find(objects::canvasOfPanels)->get<pause_game>().resume_game();
    gun.Shoot();
    EXPECT_EQ(gun.AmmoIn, 0);
}

TEST(RangeLabel, RoundsTheFieldOfViewHalvesToEven) {
    World world;
    Object& eye = world.create("Eye");
    Camera& camera = eye.add<Camera>();
    Gun& gun = world.create("Rifle").add<Gun>();
    gun.NormalCamera = camera;
    EXPECT_EQ(gun.rangeLabel(), "10 ft");
    gun.Zooming = true;
    for (const auto& [fov, label] : {std::pair{59.5f, "40 ft"}, {60.5f, "40 ft"}, {10.4f, "90 ft"}, {3.6f, "96 ft"}}) {
        camera.fieldOfView = fov;
        EXPECT_EQ(gun.rangeLabel(), label) << fov;
    }
}

// The stealth meter and the clock

class Stealth : public MissionTest {
protected:
    // The button stays as set until the next call, so a test that holds it must also release it.
    void hold(bool on) { world.service<VirtualInput>().setButton("P", on); }
};

// Half speed lasts from the press until the meter is empty, not until the release: the button is
// let go after half a second and the clock is still at 0.5 two seconds later.
TEST_F(Stealth, SlowsTheGameOnlyWhileItDrainsAndHandsFullSpeedBack) {
    load(1);
    begin();
    hold(true);
    wait(0.5s);
    EXPECT_EQ(world.time().scale, 0.5f);
    hold(false);
    wait(2s);
    EXPECT_EQ(world.time().scale, 0.5f) << "it drains on once started";
    EXPECT_TRUE(until([&] { return world.time().scale == 1.0f; }, 10s));
}

/// What the meter was doing when another owner of the clock took it.
enum class Meter { Idle, Draining, Recharging };

struct ClockCase {
    const char* name;
    float scale;  ///< the other owner's: 0 a pause or a freeze, 0.2 the bullet camera's slow motion
    Meter meter;
};

class StealthOverOthers : public Stealth, public testing::WithParamInterface<ClockCase> {};

// The meter is first brought into the wanted state, then another owner sets the clock. From there
// on, whatever the button does, the meter may neither slow that clock nor put it back to full
// speed, which would end a pause or cut the slow motion short.
TEST_P(StealthOverOthers, NeverWritesOverThem) {
    load(1);
    begin();
    if (GetParam().meter != Meter::Idle) hold(true);
    wait(0.5s);
    if (GetParam().meter == Meter::Recharging) {
        // Nearly empties the meter by hand, so that it runs out within the next half second and
        // goes over to recharging without a full drain.
        level_loading::instance->object().get<Stealth_recovery>().stealth->get<ImageView>().setFillAmount(0.02f);
        wait(0.5s);
        hold(false);
        ASSERT_EQ(world.time().scale, 1.0f) << "emptied, it gives the clock back";
    }
    world.time().scale = GetParam().scale;
    // Two presses and two releases, a second each, give the meter the chance to start, drain and
    // stop while the clock belongs to someone else.
    for (const bool held : {true, false, true, false}) {
        hold(held);
        wait(1s);
        EXPECT_EQ(world.time().scale, GetParam().scale) << "held " << held;
    }
}

// The last argument names each test after its case; such names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Owners, StealthOverOthers,
                         testing::Values(ClockCase{"pauseWhileIdle", 0, Meter::Idle},
                                         ClockCase{"pauseWhileDraining", 0, Meter::Draining},
                                         ClockCase{"pauseWhileRecharging", 0, Meter::Recharging},
                                         ClockCase{"slowMotionWhileIdle", 0.2f, Meter::Idle},
                                         ClockCase{"slowMotionWhileDraining", 0.2f, Meter::Draining},
                                         ClockCase{"slowMotionWhileRecharging", 0.2f, Meter::Recharging}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tutorial's gates

struct GateCase {
    const char* scene;
    int mission;
    int tutorial;
    bool pending;
};

// The gate needs the scene, mission 0 and an unset tutorial flag together. The first row has all
// three, and each of the others breaks exactly one.
TEST(TutorialGate, HoldsOnlyTheMainCampaignsFirstMissionBeforeTheTutorialIsPassed) {
    for (const GateCase c : {GateCase{"final sniper city", 0, 0, true}, GateCase{"final sniper city", 0, 1, false},
                             GateCase{"final sniper city", 4, 0, false}, GateCase{"main_scene", 0, 0, false}}) {
        World world;
        world.addScene(c.scene, [](World&) {});
        world.loadScene(0);
        world.step();
        world.service<Preferences>().set(keys::levelNum, c.mission);
        world.service<Preferences>().set(keys::tutorial, c.tutorial);
        EXPECT_EQ(tutorialPending(world), c.pending) << c.scene << " " << c.mission << " " << c.tutorial;
    }
}

// A mission other than the first must be playable even with the tutorial not passed: the fire
// button is there and a hit on the target counts as the win.
TEST_F(Rifle, AMissionReachedBeforeTheTutorialFiresAndWins) {
    load(1, /*tutorialPassed=*/false);
    begin();
    EXPECT_TRUE(world.service<Ui>().findControl("Fire Button"));
    aimAndFire("Real Target", "Head Zone");
    EXPECT_EQ(Gun::Var1, outcome::target);
}

// The save's indices

TEST(StoredIndex, BringsAnIndexOutsideItsListIntoRangeWithAWarning) {
    World world;
    std::vector<std::string> warnings;
    log::setEnabled(true);
    log::setSink([&](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) warnings.emplace_back(line);
    });
    Preferences& save = world.service<Preferences>();
    // The first index past the end equals the count, so 37 of 37 becomes 36 and 5 of 5 becomes 4.
    // Negative values become 0, and values in range come back unchanged.
    for (const auto& [stored, count, index] :
         {std::tuple{0, 37, 0}, {36, 37, 36}, {37, 37, 36}, {999, 37, 36}, {-1, 37, 0}, {5, 5, 4}, {3, 5, 3}}) {
        // Emptied for each case, so the count below is that case's own: one warning if the index
        // was changed, none if it was kept.
        warnings.clear();
        save.set("gun", stored);
        EXPECT_EQ(storedIndex(save, "gun", count), index) << stored;
        EXPECT_EQ(warnings.size(), stored == index ? 0U : 1U) << stored;
    }
}

// Levels and counts from an edited save, at and past the ends of an integer: the magazine holds as the nearest
// level's, and the spare magazines are shown as they are.
TEST_F(Rifle, AnEditedSavesMagazineAndAmmoStayInRange) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    // A magazine level below the range gives the first level's clip of 2, and one above it the
    // last level's 4. The display shows the saved ammo plus one, so -1 reads 0 and 3 reads 4. The
    // largest int reads 2147483648, which no longer fits an int, so the sum has to be made in a
    // wider type.
    const struct {
        int magazine;
        int clip;
        int ammo;
        const char* shown;
    } cases[] = {
        {-5, 2, -1, "0 /"}, {least, 2, least, "-2147483647 /"}, {99, 4, 3, "4 /"}, {most, 4, most, "2147483648 /"}};
    for (const auto& edited : cases) {
        SCOPED_TRACE(edited.magazine);
        save().set(keys::gun, 0);
        save().set(keys::gunMagazine, edited.magazine);
        save().set(keys::ammo, edited.ammo);
        load(1);
        begin();
        EXPECT_EQ(Gun::instance->ClipSize, edited.clip);
        EXPECT_TRUE(level_loading::instance->ammos->text.starts_with(edited.shown))
            << level_loading::instance->ammos->text;
    }
}

// Rifle 9 is brought down to the last one, and mission numbers of 40 and -2 must not keep the
// mission from being set up.
TEST_F(Rifle, ADamagedSaveStillOpensTheLastMissionWithTheLastRifle) {
    save().set(keys::gun, 9);
    save().set(keys::levelNum, 40);
    save().set(keys::levelNum1, -2);
    // Opens the scene directly and not through load(), which takes a mission number of its own, so
    // that the damaged numbers are what the scene reads.
    world.loadScene(scenes::city);
    step(30);
    ASSERT_TRUE(Gun::instance);
    EXPECT_EQ(world.findWithTag("Player")->findInChildren<GunHanddle>()->GunIndex, mainRifleCount - 1);
    EXPECT_TRUE(GameStat::_instance);
}

}  // namespace
}  // namespace vx
