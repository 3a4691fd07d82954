#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/base/seconds.h"

namespace vx::playtest {

/// How a mission of the main campaign is lost on purpose.
enum class LoseBy {
    Shooting,  ///< `loseAt` is shot until it falls or the mission is decided
    Waiting,   ///< the target escapes, the clock runs out or the gunmen win
};

constexpr Seconds defaultPatience = 240s;  ///< the longest countdown or escape of the campaign, with room to spare

/// What a mission needs beyond what its tags tell: whom to shoot first, how it is lost, and what the fail panel
/// then says.
struct Hint {
    int mission;
    std::vector<std::string_view> order;  ///< names or tags to shoot in turn to win, each until none is left
    LoseBy lose = LoseBy::Shooting;
    /// Whom to shoot to lose: any innocent when empty; a criminal or the target where the mission is lost by that
    /// shot, as one that gives the rest of a gang their chance, or one out of a plain muzzle's range.
    std::string_view loseAt;
    int loseShots = 12;                                   ///< at most, at `loseAt`
    std::string_view reason = "You Killed an innocent.";  ///< as the fail panel shows it
    Seconds patience = defaultPatience;                   ///< for the fail panel, once the shots are fired
    Seconds before = 0s;                                  ///< of play before the first shot, while the mark shows
    bool loseUpgraded = true;  ///< lost with the attachments asked for by then; false: with the plain rifle
};

/// The hints of missions 1 to 19.
std::span<const Hint> firstMissionHints();

}  // namespace vx::playtest
