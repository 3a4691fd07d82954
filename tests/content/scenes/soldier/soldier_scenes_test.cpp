/*
 * Loads the soldier menu, level and showroom scenes into a test world and checks the arenas, the
 * soldiers on the navigation mesh and the fit of the panels on several screen shapes. A test picks
 * its level by storing it in the preferences first and then opening the level scene, so that order
 * matters. With VEXMOOR_SHOTS set, the fixture also holds a graphics device and a renderer;
 * without them picture() returns at once, and the band and panel tests run as plain checks.
 */
#include "content/scenes/soldier/soldier_scenes.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "campaigns/soldier/fighter.h"
#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/soldier.h"
#include "content/scenes/showroom/showroom_scene.h"
#include "content/scenes/soldier/arenas.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_agent.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// The soldier levels' real scenes. With VEXMOOR_SHOTS=<dir> they are drawn in a hidden window and the key moments
/// saved there, to be looked at.
class SoldierScenes : public WorldTest {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. This has to come
        // before the window below is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>();
        world.addScene(std::string(scenes::soldierMenu), &soldier::buildSoldierMenu);
        world.addScene(std::string(scenes::soldierLevels), &soldier::buildSoldierLevels);
        world.addScene(std::string(scenes::showroom), &showroom::buildShowroom);
        // Registered with an empty builder, so a load under this name finds a scene that adds no
        // objects.
        world.addScene(std::string(scenes::loading), [](World&) {});
        if (std::getenv("VEXMOOR_SHOTS")) {
            try {
                device.emplace(WindowOptions{.size = {1280, 720}, .hidden = true});
                renderer.emplace(*device);
            } catch (const GraphicsError& error) {
                // A skip in SetUp also keeps the test body from running, so with pictures asked
                // for and no working graphics even the plain checks are skipped.
                GTEST_SKIP() << error.what();
            }
        }
    }
    void open(std::string_view scene) {
        world.loadScene(scene);
        step(2);
    }
    // The directory is read from the environment again here; it is set, because the renderer
    // exists only when SetUp found it.
    void picture(const std::string& name) {
        if (!renderer) return;
        // The interface takes the size of the drawing surface, replacing any size that a test has
        // set before.
        world.service<Display>().setSize(device->drawableSize());
        renderer->draw(world, world.service<Ui>().drawList());
        savePng(device->readPixels(), std::filesystem::path(std::getenv("VEXMOOR_SHOTS")) / name);
    }
    // Hides the base class's tap, so the call must be qualified or it would call itself.
    void tap(std::string_view label) { WorldTest::tap(label, 4); }
    /// Every pressable control shown lies wholly inside the screen.
    void expectControlsOnScreen(std::initializer_list<std::string_view> labels) {
        const Vec2 screen = world.service<Display>().size();
        for (const std::string_view label : labels) {
            const auto found = world.service<Ui>().findControl(label);
            // A missing control ends this helper only: the labels after it go unchecked, but the
            // calling test carries on.
            ASSERT_TRUE(found) << label;
            const Rect& r = found->rect;
            // The edges may touch the screen's border. For the size check below, a 1280x720 screen
            // asks for a shorter side of at least 0.07 * 720 * 0.99, about 49.9.
            EXPECT_TRUE(r.origin.x >= 0 && r.origin.y >= 0 && r.origin.x + r.size.x <= screen.x &&
                        r.origin.y + r.size.y <= screen.y)
                << label << " leaves a " << screen.x << "x" << screen.y << " screen";
            // A finger needs at least 7% of the screen's height.
            EXPECT_GE(std::min(r.size.x, r.size.y), 0.07f * screen.y * 0.99f) << label;
        }
    }
    // Needs the level scene to be open, since front() expects at least one GamePlay in the world.
    GamePlay& game() { return *world.all<GamePlay>().front(); }

    // Declared before the renderer that is built from it: members are destroyed in reverse order,
    // so the renderer goes first.
    std::optional<GraphicsDevice> device;
    std::optional<Renderer> renderer;
};

// The parameter is the band's index from 0; the picture names count from 1.
class EachBand : public SoldierScenes, public testing::WithParamInterface<int> {};

// A band's tenth level: its arena alone, its ten soldiers on their navigation mesh, the player at its start.
TEST_P(EachBand, TheTenthLevelStandsInItsOwnArenaWithItsSoldiersOnTheMesh) {
    const int band = GetParam();
    // Levels count from 1, ten to a band: band 0 gives level 10 and band 2 gives level 30.
    world.service<Preferences>().set(keys::soldierLevel, band * 10 + 10);
    open(scenes::soldierLevels);
    wait(1s);
    for (int other = 0; other < soldier::bandCount; ++other) {
        EXPECT_EQ(game().Mission[static_cast<std::size_t>(other)]->active(), other == band) << other;
    }
    const std::vector<Ref<Object>> soldiers = world.allWithTag(tags::enemy);
    // Fatal on a wrong count, as front() is called on this list further down.
    ASSERT_EQ(soldiers.size(), 10u);
    for (const Ref<Object>& each : soldiers) {
        EXPECT_TRUE(each->isWithin(*game().Mission[static_cast<std::size_t>(band)])) << each->name();
        EXPECT_TRUE(each->get<NavAgent>().live()) << each->name() << " is off the mesh";
    }
    // Only the distance along the ground counts: the height is dropped before the length is taken.
    const Vec3 offset = world.findWithTag(tags::player)->position() - soldier::arenaPlan(band).origin;
    EXPECT_LT(glm::length(Vec3{offset.x, 0, offset.z}), 40.0f) << "the player starts outside the arena";
    picture(fmt::format("soldier-arena-{}.png", band + 1));
    // Once the first soldier falls the rest are seen as a player sees them: from the start, ahead.
    soldiers.front()->get<FighterHealth>().takeDamage(1000);
    wait(2s);
    picture(fmt::format("soldier-arena-{}-dead.png", band + 1));
}

INSTANTIATE_TEST_SUITE_P(Soldier, EachBand, testing::Range(0, soldier::bandCount));

TEST_F(SoldierScenes, ThePanelsFitFrom4By3To21By9) {
    world.service<Preferences>().set(keys::missionCheck, GamePlay::levelCount);
    // In order 16:9, 4:3 and 21:9.
    for (const Vec2& size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // Set before the scene is opened, so the menu is already built at this size.
        world.service<Display>().setSize(size);
        open(scenes::soldierMenu);
        expectControlsOnScreen({"PLAY", "RATE US", "MORE GAMES", "QUIT", "SOUND ON"});
        tap("PLAY");
        expectControlsOnScreen({"Band 1", "Band 5", "BACK"});
        world.service<Preferences>().set(keys::soldierLevel, 1);
        open(scenes::soldierLevels);
        expectControlsOnScreen({"Pause", "Fire", "Stick"});
        tap("Pause");
        expectControlsOnScreen({"Resume", "Restart", "Home"});
    }
}

TEST_F(SoldierScenes, PicturesOfTheMenuPanelsAndShowroom) {
    // The test has no expectations on the scenes, only pictures to save, so without a renderer it
    // has nothing to do.
    if (!renderer) GTEST_SKIP() << "pictures only with VEXMOOR_SHOTS";
    world.service<Preferences>().set(keys::missionCheck, 14);
    open(scenes::soldierMenu);
    wait(1s);
    picture("soldier-menu-title.png");
    tap("PLAY");
    picture("soldier-menu-bands.png");
    tap("Band 2");
    picture("soldier-menu-levels.png");

    world.service<Preferences>().set(keys::soldierLevel, 3);
    open(scenes::soldierLevels);
    wait(1s);
    tap("Pause");
    picture("soldier-paused.png");
    tap("Resume");
    // All the soldiers fall in the same frame, which brings the level to its end for the next
    // picture.
    for (const Ref<Object>& each : world.allWithTag(tags::enemy)) each->get<FighterHealth>().takeDamage(1000);
    wait(2s);
    picture("soldier-complete.png");

    // Loaded again with no level stored here, so it plays whichever one the preferences now hold.
    open(scenes::soldierLevels);
    wait(1s);
    // The damage goes to the object tagged as hit instead of an enemy, and so leads to the game
    // over.
    world.findWithTag(tags::hit)->get<FighterHealth>().takeDamage(1000);
    step(2);
    picture("soldier-game-over.png");

    // The game over stood the game still, and the time scale outlives the scene; the showroom is entered afresh.
    world.time().scale = 1;
    open(scenes::showroom);
    wait(3s);
    picture("showroom.png");
    // The whole hall from above its near end, once the crowd has gathered: the gun on its post, the base and the
    // ceiling's lights.
    wait(10s);
    // Moved only after both waits, so the earlier picture keeps the showroom's own view.
    world.findWithTag(Camera::mainTag)->setPosition({0, 7, -38}).lookAt({0, 1, 6});
    picture("showroom-hall.png");
}

}  // namespace
}  // namespace vx
