#pragma once

#include <string_view>

#include "platform/storage/preferences.h"

namespace vx {

/// The number of missions of the main campaign, and of its rifles.
inline constexpr int mainMissionCount = 37;
inline constexpr int mainRifleCount = 5;

/// An index read from the save, brought into [0, count) with a warning when a damaged or foreign save holds another.
int storedIndex(const Preferences& preferences, std::string_view key, int count);

/// The 0-based mission being played in the main campaign ("level_num").
inline int missionIndex(const Preferences& preferences) {
    return storedIndex(preferences, "level_num", mainMissionCount);
}

}  // namespace vx
