#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "core/mission/alarm.h"
#include "core/mission/enemy_counter.h"
#include "core/mission/game_stat.h"
#include "core/rifle/gun.h"
#include "core/rifle/my_zoom_script.h"
#include "missions/alarm/level_ai_script.h"
#include "missions/gunfights/gunfight.h"
#include "platform/animation/animator.h"
#include "platform/kits/first_person/damage_manager.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {

/// The scope button without the HUD it drives: the scripts only read its state.
class ReadOnlyZoom : public MyZoomScript {
    void created() override {}
    void start() override {}
    void frame() override {}
};

/// A mission scene as small as the scripts allow: "GameManager" with the mission controller and the counter, the
/// alarm on "Levels", "Characters" and "Paths Run" that keep their indices, the rifle and the scope, and people with
/// animators and hit points. Each person's path follower is an inactive child of "Paths Run" at the same index.
class StagedMissionTest : public WorldTest {
protected:
    /// Builds the scene of mission `number` (from 1); call before adding the mission's script.
    void stage(int number) {
        world.service<Preferences>().set(keys::levelNum, number - 1);
        Gun::Var1 = outcome::none;
        Gun::HeadshotCounter = 0;

        Object& manager = world.create(objects::gameManager);
        GameStat& stat = manager.add<GameStat>();
        stat.PausePanel = &panel("Pause Panel");
        stat.PausePanelforOpenAd = &panel("Open Ad Panel");
        stat.CompletePanel = &panel("Complete Panel");
        stat.FailPanel = &panel("Fail Panel");
        stat.RateUsPanel = &panel("Rate Us Panel");
        stat.topbarImage = &world.create("Top Bar");
        stat.GunView = &world.create(objects::gunView);
        stat.Scope = &world.create("Scope");
        stat.StealthButton = &world.create("Stealth Button");
        stat.AnimatedCoinGameObject = &world.create("Coins");
        stat.CanvasOfPanel = &world.create(objects::canvasOfPanels).add<Canvas>();
        stat.CFCanvas = &world.create("Controls").add<Canvas>();
        stat.FailReason = &world.create("Fail Reason").add<Text>();
        stat.CompleteText = &world.create("Complete Text").add<Text>();
        stat.PowerOuter = &panel("Power Outer");
        Object& fill = world.create("Power Inner");
        fill.add<ImageView>();
        stat.PowerInner = &fill;
        manager.add<EnemyCounter>();

        // The alarm on "Levels" only records that it was raised; the crack is found through the instance of the
        // main campaign's alarm, which stays down here.
        world.create(objects::levels).add<Alarm>().setEnabled(false);
        crack = &panel("Crack Image");
        LevelAIScript& overlays = world.create("Alarm Overlays").add<LevelAIScript>();
        overlays.setEnabled(false);
        overlays.CrackImage = crack;

        Object& rifle = world.create("Rifle");
        Gun& gun = rifle.add<Gun>();
        gun.setEnabled(false);
        Gun::instance = &gun;
        MyZoomScript& zoom = world.create("Zoom").add<ReadOnlyZoom>();
        zoom.Gun = &rifle;
        MyZoomScript::instance = &zoom;

        world.create(objects::characters).keepChildIndices();
        world.create(objects::pathsRun).keepChildIndices();
        world.create("Player Cube").setPosition({0, 0, -50}).setTag(tags::playerCube);
    }

    /// A person under "Characters": a criminal is counted, an innocent fails the mission when killed.
    enum class Role { Criminal, Innocent, Extra };
    Object& person(std::string_view name, Role role = Role::Criminal, Vec3 at = {}) {
        Object& body = characters().addChild(name, at);
        body.setTag(role == Role::Criminal ? tags::criminalBody : role == Role::Innocent ? tags::innocent : "Untagged");
        auto controller = std::make_shared<AnimatorController>();
        for (const char* pose : {"Shoot", "Firing Rifle", "Nervous", "Run", "Walk", "Crouch Walk", "Talking",
                                 "Hands Up", "Pick", "Barking", "Die"}) {
            controller->flag(pose);
        }
        body.add<Animator>().controller = controller;
        DamageManager& damage = body.add<DamageManager>();
        damage.deadbody.push_back({"Dead Body", [](Object&) {}});
        if (role == Role::Criminal) body.add<DecreaseCounter>();
        if (role == Role::Innocent) body.add<FailDueToInnocentKill>();
        paths().addChild(std::string(name) + " Path").setActive(false);
        return body;
    }
    /// The path follower of the person at `index` of "Characters".
    Object& pathOf(int index) { return paths().child(index); }

    void kill(Object& body) { body.get<DamageManager>().hp = 0; }
    static bool pose(const Ref<Object>& body, std::string_view name) {
        return body && body->get<Animator>().getBool(name);
    }

    Object& characters() { return *world.find(objects::characters); }
    Object& paths() { return *world.find(objects::pathsRun); }
    GameStat& stat() { return *GameStat::_instance; }
    EnemyCounter& counter() { return world.find(objects::gameManager)->get<EnemyCounter>(); }
    Object& mission() { return missionObject ? *missionObject : *(missionObject = &world.create("Mission")); }
    /// The reason on the fail panel, once it is up.
    std::string failReason() { return stat().FailPanel->active() ? stat().FailReason->text : std::string(); }
    float fill() { return stat().PowerInner->get<ImageView>().fillAmount(); }

    Object& panel(std::string_view name) {
        Object& object = world.create(name);
        object.setActive(false);
        return object;
    }

    Object* crack = nullptr;
    Object* missionObject = nullptr;
};

}  // namespace vx
