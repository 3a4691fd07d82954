#pragma once

#include <array>

#include "core/mission/stored_index.h"

namespace vx {

/// The coins that each mission of the main campaign pays when won, by index; the mission grid shows the same.
/// Winning each mission once, with the welcome gift, pays for every upgrade that the mission grid asks for before the
/// mission that needs it: from the first scope before the third mission to the second rounds before the seventeenth.
inline constexpr std::array<int, mainMissionCount> missionRewards = [] {
    std::array<int, mainMissionCount> rewards{};
    for (int i = 0; i < mainMissionCount; ++i) rewards[static_cast<std::size_t>(i)] = 2000 + 300 * i;
    return rewards;
}();

}  // namespace vx
