#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "playtest/playthrough.h"

namespace vx::playtest {

/// What `win` and `lose` play a mission to.
enum class Goal { Win, Lose };

/// A campaign that `win` and `lose` can play, one mission at a time, each from a save prepared for it.
struct CampaignForm {
    std::string_view name;  ///< as written after win or lose
    int missions;           ///< numbered from 1
    /// Plays mission `number` in a fresh run until the panel of `goal` shows, and says how it went in a few words.
    /// Throws `Failure` on the wrong panel, a handler error or a time-out.
    std::string (*play)(Playthrough& game, int number, Goal goal);
};

/// Plays mission `number` of `form`, or all of them when it is absent, printing a line for each and then
/// "N passed, N failed". Each mission of "all" runs in a process of its own, `self` with the same options, since one
/// process is one run of the game. Returns the exit status: 0 only if every mission went as asked.
int playMissions(const CampaignForm& form, Goal goal, std::optional<int> number, const Playthrough::Options& options,
                 std::ostream& out);

/// The words with which `win` and `lose` are asked for, as the command line spells them.
std::string_view goalName(Goal goal);

}  // namespace vx::playtest
