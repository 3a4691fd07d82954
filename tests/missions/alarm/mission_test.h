#pragma once

#include <memory>
#include <string>

#include "core/bullet/bullet_follow_action.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "missions/alarm/level_ai_script.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {

/// A mission scene cut to what the scripts touch: the controller and its counter on "GameManager", the alarm on
/// "Levels", the warning image, the player's marker, and a cast of people in a row, each with a straight path that
/// is switched off (frozen) until a script lets it go. A rifle stands in the hand without firing.
class MissionTest : public WorldTest {
protected:
    static constexpr float pathLength = 20;

    void SetUp() override {
        Gun::Var1 = Gun::dummyVar = Gun::abc = 0;
        Alarm::FireButtonOnFlag = true;
        LevelAIScript::onSpotted = nullptr;
        bullet_follow_action::reactions = {};
    }

    /// The animator parameters of the cast; `withoutRub` leaves out the one that a few bystanders use.
    static ControllerPtr personController(bool withRub = true) {
        auto controller = std::make_shared<AnimatorController>();
        for (const char* flag : {"Run", "Walk", "Nervous", "Shoot", "Firing Rifle", "Crouch Walk", "Talking",
                                 "Hands Up", "Die", "Death", "Pick", "Entering Car", "Laptop Close", "Rifle Run"}) {
            controller->flag(flag);
        }
        if (withRub) controller->flag("Rub");
        return controller;
    }

    /// Mission `number` with `people` people; `more` adds the mission's own props and scripts in the same build.
    void stage(int number, int people, const std::function<void(World&)>& more = {}) {
        Preferences& preferences = world.service<Preferences>();
        preferences.set(keys::levelNum, number - 1);
        preferences.set(keys::levelNum1, number - 1);
        world.build([&](World& w) {
            stageController(w);
            Object& levels = w.create(objects::levels);
            alarm = &levels.add<LevelAIScript>();
            alarm->setEnabled(false);
            alarm->WarningImage = warningImage;
            alarm->FireButton = fireButton = &w.create("Fire Button");
            w.create("Player Cube").setTag(tags::playerCube).setPosition(playerAt);

            Object& characters = w.create(objects::characters).keepChildIndices();
            Object& paths = w.create(objects::pathsRun).keepChildIndices();
            for (int i = 0; i < people; ++i) {
                const Vec3 start{static_cast<float>(i) * 4, 0, 0};
                Object& person = characters.addChild(fmt::format("Person {}", i), start);
                for (int part = 0; part < 4; ++part) person.addChild(fmt::format("Part {}", part));
                person.child(3).setActive(false);
                person.add<Animator>().controller = personController();
                Object& path = paths.addChild(fmt::format("Path {}", i));
                path.add<SplinePath>().points = {start, start + Vec3{0, 0, pathLength}};
                PathMover& mover = path.add<PathMover>();
                mover.mover = person;
                mover.speed = 4;
                path.setActive(false);
            }

            Object& rifle = w.create("Rifle");
            rifle.setActive(false);
            Gun::instance = rifle.add<Gun>();
            if (more) more(w);
        });
    }

    /// Raises the alarm as an innocent's death does.
    void killInnocent() {
        Gun::Var1 = outcome::innocent;
        stat->FailFun();
        raise();
    }
    void raise() { alarm->setEnabled(true); }

    Object& person(int index) const { return world.find(objects::characters)->child(index); }
    Object& path(int index) const { return world.find(objects::pathsRun)->child(index); }
    Animator& animator(int index) const { return person(index).get<Animator>(); }
    bool cued(int index, const char* parameter) const { return animator(index).getBool(parameter); }
    Text& warningText() const { return warningImage->child(0).child(1).get<Text>(); }

    /// The reason on the fail panel, once it shows; empty while it does not.
    std::string failReason() const { return stat->FailPanel->activeInScene() ? stat->FailReason->text : ""; }
    /// Waits for the fail panel; the reason it shows, or empty if it did not come.
    std::string failsWithin(Seconds limit) {
        (void)waitUntil([this] { return stat->FailPanel->activeInScene(); }, limit);
        return failReason();
    }

    GameStat* stat = nullptr;
    EnemyCounter* counter = nullptr;
    LevelAIScript* alarm = nullptr;
    Object* warningImage = nullptr;
    Object* fireButton = nullptr;
    Vec3 playerAt{0, 10, -60};

private:
    void stageController(World& w) {
        Object& manager = w.create(objects::gameManager);
        stat = &manager.add<GameStat>();
        counter = &manager.add<EnemyCounter>();
        const auto panel = [&w](const char* name, bool shown = true) {
            Object& made = w.create(name);
            made.setActive(shown);
            return &made;
        };
        const auto text = [&w](const char* name) { return &w.create(name).add<Text>(); };
        stat->PausePanel = panel("Pause Panel", false);
        stat->CompletePanel = panel("Complete Panel", false);
        stat->FailPanel = panel("Fail Panel", false);
        stat->RateUsPanel = panel("Rate Us Panel", false);
        stat->PausePanelforOpenAd = panel("Pause Panel For Ad", false);
        stat->topbarImage = panel("Top Bar");
        stat->GunView = panel("Gun View");
        stat->Scope = panel("Scope", false);
        stat->AnimatedCoinGameObject = panel("Coins");
        stat->StealthButton = panel("Stealth Button");
        stat->Timer = panel("Timer", false);
        stat->CanvasOfPanel = w.create("Canvas Of Panels").add<Canvas>();
        stat->CFCanvas = w.create("Controls").add<Canvas>();
        stat->FailReason = text("Fail Reason");
        stat->CompleteText = text("Complete Text");
        stat->timeText = text("Time Text");

        warningImage = panel("Warning Image", false);
        Object& frame = warningImage->addChild("Frame");
        frame.addChild("Icon");
        frame.addChild("Warning Text").add<Text>().text = "Careful";
        frame.addChild("Death").setActive(false);
        stat->WarningImage = warningImage;
    }
};

}  // namespace vx
