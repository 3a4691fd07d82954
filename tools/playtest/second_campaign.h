#pragma once

#include "playtest/missions.h"

namespace vx::playtest {

/// The second campaign's missions in "main_scene", played from a save set to each: won by shooting whom the
/// mission's watcher wants gone, lost by its own way of losing.
CampaignForm secondCampaignForm();

}  // namespace vx::playtest
