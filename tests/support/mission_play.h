#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "content/scenes/mission/mission_scene.h"
#include "core/mission/game_stat.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "support/world_test.h"

namespace vx {

/// The main campaign's mission scene, first in the build order, with its sound rendered to memory and a save in
/// memory. With VEXMOOR_SHOTS=<dir> it can draw in a hidden window and keep pictures there.
class MissionSceneTest : public WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>();
        world.addScene(std::string(scenes::city), &stage::buildMissionScene);
    }

    Preferences& save() { return world.service<Preferences>(); }

    /// Through the briefing, and the hand where there is one, until the rifle is in hand and the clock runs.
    void takeUpTheRifle() {
        for (int attempt = 0; attempt < 12; ++attempt) {
            wait(1.5s);
            bool tapped = false;
            for (const std::string_view control : {"GOT IT", "Slide Track"}) {
                if (!world.service<Ui>().findControl(control)) continue;
                tap(control);
                tapped = true;
            }
            if (!tapped && world.time().scale == 1.0f) break;
        }
        ASSERT_EQ(world.time().scale, 1.0f) << "the mission never began";
    }

    /// Opens the hidden window, once; skips the test, saying why, on a machine that cannot draw.
    void openWindow() {
        if (device) return;
        try {
            device.emplace(WindowOptions{.size = {1280, 720}, .hidden = true});
            renderer.emplace(*device);
        } catch (const GraphicsError& error) {
            GTEST_SKIP() << error.what();
        }
    }

    /// Draws the scene now and saves it as `name` in the pictures' folder, when there is one.
    void picture(const std::string& name) {
        if (!std::getenv("VEXMOOR_SHOTS")) return;
        openWindow();
        if (!renderer) return;
        world.service<Display>().setSize(device->drawableSize());
        renderer->draw(world, world.service<Ui>().drawList());
        savePng(device->readPixels(), std::filesystem::path(std::getenv("VEXMOOR_SHOTS")) / name);
    }

    std::optional<GraphicsDevice> device;
    std::optional<Renderer> renderer;
};

/// The mission scene played by touches, as a player plays it, with an empty menu to leave to. With VEXMOOR_SHOTS=<dir>
/// it draws in the hidden window from the start, now and then as a slow machine would.
class MissionPlay : public MissionSceneTest {
protected:
    void SetUp() override {
        MissionSceneTest::SetUp();
        world.addScene(std::string(scenes::mainMenu), [](World&) {});
        if (std::getenv("VEXMOOR_SHOTS")) openWindow();
    }

    GameStat& stat() { return *GameStat::_instance; }

    void step(int frames = 1) override {
        for (int i = 0; i < frames; ++i) {
            world.step();
            // A picture now and then, so that the target's photograph is taken.
            if (renderer && world.time().frame() % 8 == 0) renderer->draw(world, world.service<Ui>().drawList());
        }
    }

    /// Opens mission `index` (from 0), with the tutorial already passed unless `tutorialPassed` says otherwise.
    void load(int index, bool tutorialPassed = true) {
        save().set(keys::levelNum, index);
        save().set(keys::levelNum1, index);
        if (tutorialPassed) save().set(keys::tutorial, 1);
        world.loadScene(scenes::city);
        step();
    }

    /// Plays the intro through to the rifle in hand: the briefing, and the hand's slide where the mission has it.
    void begin() {
        step(30);
        tapIfShown("GOT IT");
        wait(2.5s);
        tapIfShown("Slide Track");
        wait(3s);
        ASSERT_EQ(world.time().scale, 1.0f) << "the intro still holds the game";
    }

    /// Turns the player to look at `point`, as a rotation given from outside, which the look takes over.
    void lookAtPoint(Vec3 point) {
        Object& player = *world.findWithTag("Player");
        Object& eye = *world.find("FPSCamera");
        player.setRotation(lookRotation(point - eye.position()));
        eye.setLocalEuler({});
        step(2);
    }
    /// Turns the player to look at the middle of `zone` of `person`.
    void lookAt(std::string_view person, std::string_view zone) {
        lookAtPoint(world.find(person)->descendantNamed(zone)->position());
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

    /// Scopes in on `zone` of `person` and steadies the breath, the crosshair on it and the finger still down.
    void steadyAim(std::string_view person, std::string_view zone) {
        lookAt(person, zone);
        tap("Scope Button");
        wait(1.5s);
        holdBreath(true);
        wait(0.8s);
        lookAt(person, zone);
    }
    /// Scopes in on `zone` of `person`, steadies the breath and fires.
    void aimAndFire(std::string_view person, std::string_view zone) {
        steadyAim(person, zone);
        tap("Fire Button");
        holdBreath(false);
    }

private:
    Vec2 breathAt_;
};

}  // namespace vx
