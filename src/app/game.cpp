#include "app/game.h"

#include <stdexcept>
#include <vector>

#include "platform/base/log.h"

namespace vx {

std::span<const GameScene> gameScenes() {
    static const std::vector<GameScene> scenes = {};
    return scenes;
}

void startGame(World& world, const GameStart& start) {
    if (start.data) {
        std::error_code error;
        std::filesystem::create_directories(*start.data, error);
        if (error)
            throw std::runtime_error(
                fmt::format("the data folder {} cannot be made: {}", start.data->string(), error.message()));
    }
    for (const GameScene& scene : gameScenes()) world.addScene(std::string(scene.name), scene.build);
    if (!start.scene.empty()) {
        world.loadScene(start.scene);
    } else if (!gameScenes().empty()) {
        world.loadScene(0);
    }
}

}  // namespace vx
