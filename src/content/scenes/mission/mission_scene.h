#pragma once

#include "core/mission/level_list.h"
#include "platform/scene/world.h"

namespace vx::stage {

/// The main campaign's 37 missions, in order.
const Com_GPScriptable& mainCampaign();

/// The scene "final sniper city": the city, the player on a rooftop with the five rifles, the HUD and its controls,
/// the panels, the intro and the mission of "level_num1", wired together.
void buildMissionScene(World& world);

}  // namespace vx::stage
