#pragma once

#include "platform/scene/world.h"

namespace vx {

/// Whether the first mission's tutorial still holds controls back: only in the main campaign's first mission, and
/// only until the tutorial was passed once. Every other mission, however it was reached, plays with all controls.
bool tutorialPending(World& world);

}  // namespace vx
