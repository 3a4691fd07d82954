#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/scene/world.h"

namespace vx {

/// One scene of the game, as the content builds it.
struct GameScene {
    std::string_view name;
    World::SceneBuilder build;
};

/// The game's scenes in build order: 0 the splash, 1 "Menu Scene", 2 "final sniper city", then the rest.
/// The content adds a row for each scene that it builds; the game, the simulated player and the bench all start here.
std::span<const GameScene> gameScenes();

/// How one run of the game begins.
struct GameStart {
    std::string scene;                          ///< opened in place of the splash; empty for the splash
    std::optional<std::filesystem::path> data;  ///< the folder for saves and settings, made if missing
};

/// Adds the game's scenes to `world` and asks for the first one, which opens at the end of the next frame.
/// An error if `start` names a scene that the game lacks or a folder that cannot be made.
void startGame(World& world, const GameStart& start);

}  // namespace vx
