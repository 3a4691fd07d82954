#pragma once

#include <string_view>
#include <vector>

#include "platform/base/seconds.h"
#include "playtest/missions.h"

namespace vx::playtest {

/// How a mission is lost on purpose.
enum class LoseBy {
    ShootingAnInnocent,  ///< the innocent named in the hint, or the nearest "floor1"
    Waiting,             ///< the target escapes, the clock runs out or the gunmen win
};

/// What a mission needs beyond what its tags tell: whom to shoot first, and how it is lost.
struct MissionHint {
    int mission;
    std::vector<std::string_view> order;  ///< names or tags to shoot in turn to win, each until none is left
    LoseBy lose = LoseBy::ShootingAnInnocent;
    std::string_view innocent;  ///< whom to shoot to lose; any innocent when empty
    Seconds patience = 240s;    ///< the longest countdown or escape of the campaign, with room to spare
    std::string_view reason;    ///< what the fail panel must say when lost; unchecked when empty
    Seconds before = 0s;        ///< of real time after the start before the first shot, while the marks come on
};

/// The rows of the campaign's last missions, from 20 on.
std::vector<MissionHint> lastMissionHints();

/// The main campaign's 37 missions, played from a save set to each, with the menu skipped: won by shooting its
/// criminals and then its target, lost by the mission's own way of losing.
CampaignForm mainCampaignForm();

}  // namespace vx::playtest
