#pragma once

#include "platform/scene/object.h"

namespace vx::missions {

/// The mission object of mission `number` (1 to 37) of the main campaign, as the level list instantiates it.
Template stagedMission(int number);

}  // namespace vx::missions
