#pragma once

#include "platform/scene/world.h"

namespace vx::stage {

/// One avenue of the city with its blocks, the cafe and a rooftop at its south end.
void buildStandInCity(World& world);

}  // namespace vx::stage
