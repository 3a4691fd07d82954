#pragma once

#include <chrono>

#include "platform/scene/world.h"

namespace vx::playtest {

/// The calendar of a played run: a fixed morning that advances with the frames, so that what reads the date (the
/// daily reward, the random mission's cool-down, the reminders) plays the same whenever, and however fast, a seed is
/// played again.
inline void fixDate(World& world) {
    using namespace std::chrono;
    world.time().setDate(sys_days{year{2026} / March / 2} + hours{10});
}

}  // namespace vx::playtest
