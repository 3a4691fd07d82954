#pragma once

#include <span>
#include <string_view>

#include "platform/scene/world.h"

namespace vx::second {

class Cast;

/// A mission of the second campaign: what the menus show of it, and how it is staged.
struct Mission {
    std::string_view title;
    std::string_view briefing;
    void (*stage)(Cast& cast);
};

/// The campaign's 22 missions, by "level_num".
std::span<const Mission> missions();

/// The scene "main_scene": the city, the player with the rifles, HUD and pause menu, the result screen with its
/// canvases, and the mission of "level_num", brought into 0 to 21.
void buildSecondScene(World& world);

}  // namespace vx::second
