#pragma once

#include "playtest/missions.h"

namespace vx::playtest {

/// The main campaign's 37 missions, played from a save set to each, with the menu skipped: won by shooting its
/// criminals and then its target, lost by the mission's own way of losing.
CampaignForm mainCampaignForm();

}  // namespace vx::playtest
