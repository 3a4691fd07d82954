#pragma once

#include <array>

#include "core/mission/stored_index.h"

namespace vx {

/// The coins that each mission of the main campaign pays when won, by index; the mission grid shows the same.
/// Winning each mission once pays for the upgrades that the next ones ask for: a muzzle before the seventh, a better
/// muzzle before the fifteenth, better rounds before the seventeenth.
inline constexpr std::array<int, mainMissionCount> missionRewards = [] {
    std::array<int, mainMissionCount> rewards{};
    for (int i = 0; i < mainMissionCount; ++i) rewards[static_cast<std::size_t>(i)] = 1000 + 150 * i;
    return rewards;
}();

}  // namespace vx
