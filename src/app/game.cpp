/*
 * Keeps the table of scenes and the two calls that fit out a world before the loop runs.
 * startScenes registers the rows and only asks for a scene, so main can call it ahead of
 * startServices, which puts the folders, save and settings into the world. Row order matters,
 * because an empty scene name opens index 0.
 */
#include "app/game.h"

#include <vector>

#include "content/scenes/menu/menu_scene.h"
#include "content/scenes/mission/mission_scene.h"
#include "content/scenes/rewarded_videos.h"
#include "content/scenes/showroom/showroom_scene.h"
#include "content/scenes/soldier/soldier_scenes.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "services/names/scenes.h"
#include "services/scenes/start_scenes.h"

namespace vx {

std::span<const GameScene> gameScenes() {
    // Built once, on the first call, and kept until the program ends, so the returned span stays
    // valid.
    static const std::vector<GameScene> scenes = {
        {scenes::splash, &buildSplashScene},
        {scenes::mainMenu, &buildMenuScene},
        {scenes::city, &stage::buildMissionScene},
        {scenes::loading, &buildLoadingScene},
        {scenes::soldierMenu, &soldier::buildSoldierMenu},
        {scenes::soldierLevels, &soldier::buildSoldierLevels},
        {scenes::showroom, &showroom::buildShowroom},
    };
    return scenes;
}

void startServices(World& world, const std::optional<std::filesystem::path>& data) {
    // Folders comes first, since the two services below take their file paths from it.
    const Folders& folders = world.provide<Folders>(std::make_unique<Folders>(data));
    world.provide<Preferences>(std::make_unique<Preferences>(folders.saveFile()));
    world.provide<Settings>(std::make_unique<Settings>(folders.settingsFile()));
}

void startScenes(World& world, std::string_view scene) {
    wireRewardedVideos();
    for (const GameScene& each : gameScenes()) world.addScene(std::string(each.name), each.build);
    if (!scene.empty()) {
        world.loadScene(scene);
    } else if (!gameScenes().empty()) {
        world.loadScene(0);
    }
}

}  // namespace vx
