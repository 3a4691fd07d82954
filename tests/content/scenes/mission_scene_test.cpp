#include "content/scenes/mission/mission_scene.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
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
    }
    void load(int mission) {
        world.service<Preferences>().set(keys::levelNum, mission);
        world.service<Preferences>().set(keys::levelNum1, mission);
        world.loadScene(0);
        step();
    }
    void picture(const std::string& name) {
        if (!std::getenv("VEXMOOR_SHOTS")) return;
        if (!device) {
            try {
                device.emplace(WindowOptions{.size = {1280, 720}, .hidden = true});
                renderer.emplace(*device);
            } catch (const GraphicsError& error) {
                GTEST_SKIP() << error.what();
            }
        }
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
