#pragma once

#include "playtest/missions.h"

namespace vx::playtest {

/// The second campaign's missions in "main_scene", played from a save set to each: won by shooting whom the
/// mission's watcher wants gone, lost by its own way of losing.
CampaignForm secondCampaignForm();

/// Plays mission `number` of the second campaign, already opened in "main_scene" by whatever way the player came,
/// from the briefing to the panel of `goal`, as `win` and `lose` do; says how it went in a few words. Throws
/// `Failure` on the wrong panel, a handler error or a time-out.
std::string playOpenedSecondMission(Playthrough& game, int number, Goal goal);

}  // namespace vx::playtest
