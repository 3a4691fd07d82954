#pragma once

#include "content/scenes/menu/menu_scene.h"
#include "menu/daily_rewards.h"
#include "menu/gun_selection.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "menu/upgradation_of_guns.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "support/world_test.h"

namespace vx {

/// The menu scene as the game builds it, between an empty splash and an empty mission scene, on a save that a test
/// prepares, with a wall clock of its own.
class MenuTest : public WorldTest {
protected:
    static inline const Time::Date noon =
        std::chrono::sys_days{std::chrono::year{2024} / 5 / 14} + std::chrono::hours(12);

    void SetUp() override {
        world.provide<LinkOpener>(std::make_unique<LinkOpener>([this](const std::string& link) {
            opened.push_back(link);
            return true;
        }));
        world.time().setDate(noon);
    }

    Preferences& save() { return world.service<Preferences>(); }

    /// Opens the menu on the save as it stands.
    void open() {
        world.addScene("Splash", [](World&) {});
        world.addScene("Menu Scene", buildMenuScene);
        world.addScene("final sniper city", [](World&) {});
        world.loadScene(1);
        step(2);
    }

    MainMenu& menu() { return *MainMenu::Instance; }
    GunSelection& carousel() { return menu().GunSelection1->get<GunSelection>(); }
    UpgradationOfGuns& shop() { return world.find(objects::menuManager)->get<UpgradationOfGuns>(); }
    MyLevelSelection& grid() { return *MyLevelSelection::Instance; }
    int coins() { return save().getInt(keys::coins); }
    static bool shown(const Ref<Object>& object) { return object && object->activeInScene(); }

    std::vector<std::string> opened;
};

}  // namespace vx
