#pragma once

#include "platform/scene/world.h"

namespace vx {

/// "Menu Scene": the title screen over a lit showroom of turning rifles, the rifle carousel, the attachment shop,
/// the mission grid with its briefing, the loading screen, the dialogs, both guided tutorials and the daily reward.
void buildMenuScene(World& world);

}  // namespace vx
