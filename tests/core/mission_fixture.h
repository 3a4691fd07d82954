#pragma once

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "content/scenes/mission/mission_scene.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "support/world_test.h"

namespace vx {

/// The main campaign's mission scene, played by touches as a player plays it, with an empty menu to leave to.
class MissionTest : public WorldTest {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.addScene(std::string(scenes::city), &stage::buildMissionScene);
        world.addScene(std::string(scenes::mainMenu), [](World&) {});
    }

    Preferences& save() { return world.service<Preferences>(); }
    GameStat& stat() { return *GameStat::_instance; }

    /// Opens mission `index` (from 0) with the tutorial already passed unless `tutorial` says otherwise.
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
    void tapIfShown(std::string_view label) {
        if (world.service<Ui>().findControl(label)) tap(label);
    }

    /// Presses and lets go of the visible control with this text or name.
    void tap(std::string_view label) {
        const auto found = world.service<Ui>().findControl(label);
        ASSERT_TRUE(found) << "no control " << label;
        const Vec2 at = found->rect.centre();
        world.service<Input>().fingerDown(1, at);
        step(6);
        world.service<Input>().fingerUp(1, at);
        step(2);
    }

    /// Turns the player to look at the middle of `zone` of `person`.
    void lookAt(std::string_view person, std::string_view zone) {
        Object& player = *world.findWithTag("Player");
        Object& eye = *world.find("FPSCamera");
        const Vec3 towards = world.find(person)->descendantNamed(zone)->position() - eye.position();
        player.setRotation(lookRotation(towards));
        eye.setLocalEuler({});
        step(2);
    }

    /// Holds the stealth control with a second finger, or lets go of it.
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

    /// Steps until `done`, at most `limit` of real time at the frame rate.
    bool until(const std::function<bool()>& done, Seconds limit) {
        for (int frames = 0; !done() && frames < limit.count() * Time::framesPerSecond; ++frames) step();
        return done();
    }

private:
    Vec2 breathAt_;
};

}  // namespace vx
