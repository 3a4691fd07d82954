#pragma once

#include "platform/scene/object.h"

namespace vx::stage {
class Stage;
}

namespace vx::missions {

/// What stages one mission: its cast, its props, its paths and its scripts, on the mission object.
using Staging = void (*)(stage::Stage& stage);

/// The stagings of the missions, by number; each part of the campaign keeps its own list of rows.
struct StagingRow {
    int number;
    Staging staging;
};
std::span<const StagingRow> firstStagings();   ///< missions 1 to 13
std::span<const StagingRow> middleStagings();  ///< missions 14 to 25
std::span<const StagingRow> lastStagings();    ///< missions 26 to 37

/// The mission object of mission `number` (1 to 37) of the main campaign, as the level list instantiates it.
Template stagedMission(int number);

}  // namespace vx::missions
