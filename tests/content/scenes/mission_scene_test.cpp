/*
 * Plays the mission scene through a scripted fixture: it loads a mission, taps controls, waits,
 * then checks what is on the screen and what was saved. Results are read from the rifle's static
 * state, the panels held by `GameStat` and the preferences. Tests that start with `begin` save the
 * tutorial key before `load`, while those that tap through the hand leave it unset.
 */
#include "content/scenes/mission/mission_scene.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "content/scenes/second/second_scene.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/panels/mission_rewards.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "support/mission_play.h"

namespace vx {
namespace {

/// The mission scene as a player first sees it, on a fresh save.
using MissionScene = MissionPlay;

// The clock must stay at 0 through both the hand and the photograph, and only the tap on the slide
// brings it back to 1, so the scale is read after each stage.
TEST_F(MissionScene, FirstMissionOpensWithTheHandAndFreezesForTheSlide) {
    load(0, false);
    picture("mission1-start.png");
    wait(2s);
    picture("mission1-hand.png");
    EXPECT_EQ(world.time().scale, 0.0f);
    ASSERT_TRUE(GameStat::_instance);
    EXPECT_TRUE(Gun::instance);
    tap("GOT IT");
    wait(3s);
    picture("mission1-photo.png");
    EXPECT_EQ(world.time().scale, 0.0f);  // held by the hand until the slide
    tap("Slide Track");
    wait(3s);
    picture("mission1-rifle.png");
    EXPECT_EQ(world.time().scale, 1.0f);
    // Either result passes, a knob that is gone or one that is inactive; the null test comes first
    // so that a missing knob is not dereferenced.
    const Ref<Object> knob = world.find("Slide Circle");
    EXPECT_TRUE(!knob || !knob->activeInScene()) << "the slide's knob stays on the screen";
}

/// The names of every two controls on the screen that overlap, leaving out those that fill the screen and those
/// within another.
std::vector<std::string> overlappingControls(World& world) {
    const Vec2 screen = world.service<Display>().size();
    std::vector<Ref<Control>> shown;
    for (const Ref<Control>& control : world.all<Control>()) {
        const Ref<RectTransform> rect = control->object().find<RectTransform>();
        // Controls without a rectangle are dropped here, which lets the pair loop below
        // dereference `find<RectTransform>()` unchecked.
        if (!rect || !control->object().activeInScene()) continue;
        const Rect r = rect->screenRect();
        // Being smaller than the screen on one axis is enough to be kept: at 1280x720 a 1280x100
        // bar is compared, while a 1280x720 backdrop is not.
        if (r.size.x < screen.x || r.size.y < screen.y) shown.push_back(control);
    }
    std::vector<std::string> found;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Starting at `i + 1` meets each pair once and never sets a control against itself.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Object& a = shown[i]->object();
            const Object& b = shown[j]->object();
            if (a.isWithin(b) || b.isWithin(a)) continue;
            const Rect ra = a.find<RectTransform>()->screenRect();
            const Rect rb = b.find<RectTransform>()->screenRect();
            // The shared area runs from the larger origin to the smaller end. Spans 0 to 100 and
            // 90 to 200 share 90 to 100; for spans that are apart, `to` falls below `from`.
            const Vec2 from = glm::max(ra.origin, rb.origin);
            const Vec2 to = glm::min(ra.end(), rb.end());
            // Both axes must overlap by more than one unit, so controls that merely touch, or
            // share a sliver through rounding, are not reported.
            if (to.x > from.x + 1 && to.y > from.y + 1) found.push_back(a.name() + " / " + b.name());
        }
    }
    return found;
}

TEST_F(MissionScene, TheHandsControlsAndTheFireButtonStayApartOnEveryShapeOfScreen) {
    for (const Vec2& size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        load(0, false);
        // The size changes after the load, so the controls have to rearrange themselves in a scene
        // that is already built.
        world.service<Display>().setSize(size);
        wait(2s);
        tap("GOT IT");
        wait(3s);
        // Without this check the overlap test could pass simply because the slide never appeared.
        ASSERT_TRUE(world.service<Ui>().findControl("Slide Track")) << "the slide is up";
        EXPECT_EQ(overlappingControls(world), std::vector<std::string>{});
        tap("Slide Track");
        wait(3s);
        EXPECT_EQ(overlappingControls(world), std::vector<std::string>{});
    }
}

TEST_F(MissionScene, TheLoadingCoverLiesOverEveryOtherScreenOfBothCampaigns) {
    // Only the advertisements' own screen may lie above it.
    world.addScene(std::string(scenes::secondCampaign), &second::buildSecondScene);
    for (const std::string_view scene : {scenes::city, scenes::secondCampaign}) {
        SCOPED_TRACE(scene);
        world.loadScene(scene);
        step();
        const Ref<Object> loading = world.find("Loading Canvas");
        ASSERT_TRUE(loading);
        ASSERT_TRUE(loading->childNamed("Loading"));
        const int order = loading->get<Canvas>().sortingOrder;
        for (const Ref<Canvas>& canvas : world.all<Canvas>()) {
            // The cover is left out because its order cannot be less than itself; for the rest the
            // comparison is strict, so a canvas of equal order fails.
            if (canvas->object().name() == "Advertisements" || &canvas->object() == loading.get()) continue;
            EXPECT_LT(canvas->sortingOrder, order) << canvas->object().name();
        }
    }
}

TEST_F(MissionScene, ALaterMissionsSlideLeavesNoKnobBehind) {
    world.service<Preferences>().set(keys::tutorial, 1);
    load(21, false);
    begin();
    wait(2s);
    const Ref<Object> knob = world.find("Slide Circle");
    EXPECT_TRUE(!knob || !knob->activeInScene()) << "the slide's knob stays on the screen";
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST_F(MissionScene, AHeadShotOnTheTargetFliesTheBulletCameraAndPaysTheMission) {
    world.service<Preferences>().set(keys::tutorial, 1);
    load(0, false);
    begin();
    steadyAim("Real Target", "Head Zone");
    picture("mission1-scope.png");
    tap("Fire Button");
    // The breath is let go only after the shot, so the release cannot disturb the aim.
    holdBreath(false);
    ASSERT_TRUE(until([&] { return world.find("AS_Bullet 6(Clone)").get() != nullptr; }, 2s));
    wait(1.2s);
    picture("mission1-bullet.png");
    // A held breath slows the clock to half, so only a scale strictly below 0.5 counts as the slow
    // motion of the impact.
    ASSERT_TRUE(until([&] { return world.time().scale < 0.5f; }, 20s)) << "the bullet never arrived";
    picture("mission1-impact.png");
    ASSERT_TRUE(until([&] { return GameStat::_instance->CompletePanel->activeInScene(); }, 30s));
    wait(4s);
    picture("mission1-complete.png");
    EXPECT_EQ(Gun::Var1, outcome::target);
    EXPECT_EQ(Gun::HeadshotCounter, 1);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), 1);
    // One kill pays 100 and one head shot 200 on top of the first mission's reward. The saved
    // total is compared exactly, so coins from any other source would fail it.
    EXPECT_EQ(world.service<Preferences>().getInt(keys::coins), missionRewards[0] + 100 + 200);
    EXPECT_EQ(world.time().scale, 1.0f);
}

TEST_F(MissionScene, ShootingTheContactFailsTheMissionAndTheTargetRuns) {
    world.service<Preferences>().set(keys::tutorial, 1);
    load(0, false);
    begin();
    aimAndFire("Contact", "Body Zone");
    ASSERT_TRUE(until([&] { return GameStat::_instance->FailPanel->activeInScene(); }, 10s));
    wait(1s);
    picture("mission1-fail.png");
    EXPECT_EQ(Gun::Var1, outcome::innocent);
    // A lost mission leaves 300 coins plus 200 for each head shot; the round went to the body, so
    // nothing is added.
    EXPECT_EQ(world.service<Preferences>().getInt(keys::coins), 300);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), 0);
}

}  // namespace
}  // namespace vx
