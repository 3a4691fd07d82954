#include "app/game.h"

#include <vector>

#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace vx {

std::span<const GameScene> gameScenes() {
    static const std::vector<GameScene> scenes = {};
    return scenes;
}

void startServices(World& world, const std::optional<std::filesystem::path>& data) {
    const Folders& folders = world.provide<Folders>(std::make_unique<Folders>(data));
    world.provide<Preferences>(std::make_unique<Preferences>(folders.saveFile()));
    world.provide<Settings>(std::make_unique<Settings>(folders.settingsFile()));
}

void startScenes(World& world, std::string_view scene) {
    for (const GameScene& each : gameScenes()) world.addScene(std::string(each.name), each.build);
    if (!scene.empty()) {
        world.loadScene(scene);
    } else if (!gameScenes().empty()) {
        world.loadScene(0);
    }
}

}  // namespace vx
