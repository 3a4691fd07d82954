#pragma once

#include <filesystem>
#include <optional>
#include <span>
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

/// Starts what outlives the scenes: the folders, the save and the settings. `data` is the folder that holds both the
/// save and the settings, in place of the usual ones. A save that cannot be read or written is told to the player,
/// and play goes on.
void startServices(World& world, const std::optional<std::filesystem::path>& data);

/// Adds the game's scenes to `world` and asks for the first one, which opens at the end of the next frame: `scene`,
/// or the splash when it is empty. An error if the game has no scene of that name.
void startScenes(World& world, std::string_view scene);

}  // namespace vx
