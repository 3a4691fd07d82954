#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <vector>

namespace vx::playtest {

/// How a soldier level is to end.
enum class SoldierGoal { Win, Lose };

/// Plays soldier levels from the band buttons on, through the on-screen stick, look area, fire button and panel
/// buttons only, at a person's pace. To win it walks towards the nearest soldier, then fights from beyond a
/// soldier's sight and inside the pistol's reach, side-stepping so that the slow rounds aimed at it miss, and backs
/// off from any soldier that comes near enough to see it. To lose it either waits out the clock (odd levels) or
/// draws the soldiers' fire on purpose and stands in it (even levels). Prints a line a level and the tally; returns
/// the number of levels that went the wrong way.
int playSoldierLevels(SoldierGoal goal, const std::vector<int>& levels, std::uint64_t seed,
                      const std::filesystem::path& data, std::ostream& out);

}  // namespace vx::playtest
