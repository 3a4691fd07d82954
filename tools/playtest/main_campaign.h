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
    /// Whom to shoot to lose: any innocent when empty; a gang's leader or the target where that shot loses.
    std::string_view innocent;
    Seconds patience = 240s;   ///< the longest countdown or escape of the campaign, with room to spare
    std::string_view reason;   ///< what the fail panel must say when lost; unchecked when empty
    Seconds before = 0s;       ///< of real time after the start before the first shot, while the marks come on
    int loseShots = 12;        ///< at most, at `innocent`: one where a single shot loses, as at a gang's leader
    bool loseUpgraded = true;  ///< lost with the attachments asked for by then; false: with the plain rifle
};

/// The rows of the campaign's first missions, to 19.
std::vector<MissionHint> firstMissionHints();

/// The rows of the campaign's last missions, from 20 on.
std::vector<MissionHint> lastMissionHints();

/// The main campaign's 37 missions, played from a save set to each, with the menu skipped: won by shooting its
/// criminals and then its target, lost by the mission's own way of losing.
CampaignForm mainCampaignForm();

/// Plays main mission `number`, whose scene is opening with the save as the menus left it, from its briefing to the
/// panel of `goal`, with the mission's hint row; says how it went in a few words. Throws `Failure`.
std::string playMainMission(Playthrough& game, int number, Goal goal);

}  // namespace vx::playtest
