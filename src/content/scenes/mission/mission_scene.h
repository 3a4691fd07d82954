#pragma once

#include "content/scenes/mission/hud.h"
#include "content/scenes/mission/intro.h"
#include "content/scenes/mission/panels.h"
#include "content/scenes/mission/player_rig.h"
#include "core/mission/level_list.h"
#include "platform/scene/world.h"

namespace vx::stage {

/// The main campaign's 37 missions, in order.
const Com_GPScriptable& mainCampaign();

/// What every sniper scene puts up: the player on a rooftop with the five rifles, the HUD and its controls, the
/// panels with the pause menu, and the intro, wired to one another. A scene adds its own mission flow around it.
struct SniperRig {
    PlayerRig player;
    Hud hud;
    Panels panels;
    Intro intro;
};
SniperRig buildSniperRig(World& world);

/// The scene "final sniper city": the city, the player on a rooftop with the five rifles, the HUD and its controls,
/// the panels, the intro and the mission of "level_num1", wired together.
void buildMissionScene(World& world);

}  // namespace vx::stage
