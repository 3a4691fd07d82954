#include "content/scenes/mission/mission_scene.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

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
#include "support/world_test.h"

namespace vx {
namespace {

/// The mission scene in a hidden window, as a player first sees it.
class MissionScene : public WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>();
        world.addScene("final sniper city", &stage::buildMissionScene);
        if (std::getenv("VEXMOOR_SHOTS")) open();
    }
    void open() {
        try {
            device.emplace(WindowOptions{.size = {1280, 720}, .hidden = true});
            renderer.emplace(*device);
        } catch (const GraphicsError& error) {
            GTEST_SKIP() << error.what();
        }
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.step();
            // A picture now and then, as a slow machine draws them, so that the target's photograph is taken.
            if (renderer && world.time().frame() % 8 == 0) renderer->draw(world, world.service<Ui>().drawList());
        }
    }
    void wait(Seconds real) { step(static_cast<int>(std::lround(real.count() * Time::framesPerSecond))); }
    void load(int mission) {
        world.service<Preferences>().set(keys::levelNum, mission);
        world.service<Preferences>().set(keys::levelNum1, mission);
        world.loadScene(0);
        step();
    }
    void picture(const std::string& name) {
        if (!renderer) return;
        world.service<Display>().setSize(device->drawableSize());
        renderer->draw(world, world.service<Ui>().drawList());
        savePng(device->readPixels(), std::filesystem::path(std::getenv("VEXMOOR_SHOTS")) / name);
    }

    /// Presses and lets go of the visible control with this text or name, as a finger would.
    void tap(std::string_view label) {
        const auto found = world.service<Ui>().findControl(label);
        ASSERT_TRUE(found) << "no control " << label;
        const Vec2 at = found->rect.centre();
        world.service<Input>().fingerDown(1, at);
        step(6);
        world.service<Input>().fingerUp(1, at);
        step(2);
    }

    /// Turns the player to look at the middle of `part`, as a rotation given from outside, which the look takes over.
    void lookAt(std::string_view person, std::string_view zone) {
        Object& player = *world.findWithTag("Player");
        Object& eye = *world.find("FPSCamera");
        const Vec3 towards = world.find(person)->descendantNamed(zone)->position() - eye.position();
        player.setRotation(lookRotation(towards));
        eye.setLocalEuler({});
        step(2);
    }
    /// Holds the stealth button down with a second finger, to steady the scope, or lets go of it.
    void holdBreath(bool on) {
        if (on) {
            const auto found = world.service<Ui>().findControl("Stealth Button");
            ASSERT_TRUE(found);
            breathAt_ = found->rect.centre();
            world.service<Input>().fingerDown(2, breathAt_);
        } else {
            world.service<Input>().fingerUp(2, breathAt_);
        }
        step(2);
    }
    Vec2 breathAt_;
    /// Plays the intro through to the rifle in hand.
    void begin() {
        step(30);
        tap("GOT IT");
        wait(2.5s);
        tap("Slide Track");
        wait(3s);
    }
    /// Steps until `done`, at most `limit` of real time.
    bool until(const std::function<bool()>& done, Seconds limit) {
        for (int frames = 0; !done() && frames < limit.count() * Time::framesPerSecond; ++frames) step();
        return done();
    }

    std::optional<GraphicsDevice> device;
    std::optional<Renderer> renderer;
};

TEST_F(MissionScene, FirstMissionOpensWithTheHandAndFreezesForTheSlide) {
    load(0);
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
}

}  // namespace
}  // namespace vx

namespace vx {
namespace {

TEST_F(MissionScene, AHeadShotOnTheTargetFliesTheBulletCameraAndPaysTheMission) {
    world.service<Preferences>().set(keys::tutorial, 1);
    load(0);
    begin();
    lookAt("Real Target", "Head Zone");
    tap("Scope Button");
    wait(1.5s);
    holdBreath(true);
    wait(0.8s);
    lookAt("Real Target", "Head Zone");
    picture("mission1-scope.png");
    tap("Fire Button");
    holdBreath(false);
    ASSERT_TRUE(until([&] { return world.find("AS_Bullet 6(Clone)").get() != nullptr; }, 2s));
    wait(1.2s);
    picture("mission1-bullet.png");
    ASSERT_TRUE(until([&] { return world.time().scale < 0.5f; }, 20s)) << "the bullet never arrived";
    picture("mission1-impact.png");
    ASSERT_TRUE(until([&] { return GameStat::_instance->CompletePanel->activeInScene(); }, 30s));
    wait(4s);
    picture("mission1-complete.png");
    EXPECT_EQ(Gun::Var1, outcome::target);
    EXPECT_EQ(Gun::HeadshotCounter, 1);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), 1);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::coins), missionRewards[0] + 100 + 200);
    EXPECT_EQ(world.time().scale, 1.0f);
}

TEST_F(MissionScene, ShootingTheContactFailsTheMissionAndTheTargetRuns) {
    world.service<Preferences>().set(keys::tutorial, 1);
    load(0);
    begin();
    lookAt("Contact", "Body Zone");
    tap("Scope Button");
    wait(1.5s);
    holdBreath(true);
    wait(0.8s);
    lookAt("Contact", "Body Zone");
    tap("Fire Button");
    holdBreath(false);
    ASSERT_TRUE(until([&] { return GameStat::_instance->FailPanel->activeInScene(); }, 10s));
    wait(1s);
    picture("mission1-fail.png");
    EXPECT_EQ(Gun::Var1, outcome::innocent);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::coins), 300);
    EXPECT_EQ(world.service<Preferences>().getInt(keys::levelComplete), 0);
}

}  // namespace
}  // namespace vx
