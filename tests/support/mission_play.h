#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

/// The main campaign's mission scene played by touches, as a player plays it, with an empty menu to leave to. With
/// VEXMOOR_SHOTS=<dir> it draws in a hidden window, now and then as a slow machine would, and saves pictures there.
class MissionPlay : public WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>();
        world.addScene(std::string(scenes::city), &stage::buildMissionScene);
        world.addScene(std::string(scenes::mainMenu), [](World&) {});
        if (!std::getenv("VEXMOOR_SHOTS")) return;
        try {
            device.emplace(WindowOptions{.size = {1280, 720}, .hidden = true});
            renderer.emplace(*device);
        } catch (const GraphicsError& error) {
            GTEST_SKIP() << error.what();
        }
    }

    Preferences& save() { return world.service<Preferences>(); }
    GameStat& stat() { return *GameStat::_instance; }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world.step();
            // A picture now and then, so that the target's photograph is taken.
            if (renderer && world.time().frame() % 8 == 0) renderer->draw(world, world.service<Ui>().drawList());
        }
    }
    void wait(Seconds real) { step(static_cast<int>(std::lround(real.count() * Time::framesPerSecond))); }
    /// Steps until `done`, at most `limit` of real time at the frame rate.
    bool until(const std::function<bool()>& done, Seconds limit) {
        for (int frames = 0; !done() && frames < limit.count() * Time::framesPerSecond; ++frames) step();
        return done();
    }

    /// Opens mission `index` (from 0), with the tutorial already passed unless `tutorialPassed` says otherwise.
    void load(int index, bool tutorialPassed = true) {
        save().set(keys::levelNum, index);
        save().set(keys::levelNum1, index);
        if (tutorialPassed) save().set(keys::tutorial, 1);
        world.loadScene(scenes::city);
        step();
    }

    /// Draws the scene now and saves it as `name` in the pictures' folder, when there is one.
    void picture(const std::string& name) {
        if (!renderer) return;
        world.service<Display>().setSize(device->drawableSize());
        renderer->draw(world, world.service<Ui>().drawList());
        savePng(device->readPixels(), std::filesystem::path(std::getenv("VEXMOOR_SHOTS")) / name);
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
    void tapIfShown(std::string_view label) {
        if (world.service<Ui>().findControl(label)) tap(label);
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

    /// Scopes in on `zone` of `person`, steadies the breath and fires.
    void aimAndFire(std::string_view person, std::string_view zone) {
        lookAt(person, zone);
        tap("Scope Button");
        wait(1.5s);
        holdBreath(true);
        wait(0.8s);
        lookAt(person, zone);
        tap("Fire Button");
        holdBreath(false);
    }

    std::optional<GraphicsDevice> device;
    std::optional<Renderer> renderer;

private:
    Vec2 breathAt_;
};

}  // namespace vx
