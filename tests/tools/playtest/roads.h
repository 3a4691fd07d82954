#pragma once

#include <string>

#include <fmt/format.h>

namespace vx::playtest::roads {

/// Script lines from the armoury through the grid into mission `number` (from 1), up to its briefing.
inline std::string intoMission(int number) {
    return fmt::format("tap \"EQUIP\"\nwait 1\ntap \"Mission {}\"\nwait 1\ntap \"START\"\nwait 9\n", number);
}

}  // namespace vx::playtest::roads
