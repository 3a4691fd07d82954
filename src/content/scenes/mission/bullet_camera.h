#pragma once

#include "platform/scene/object.h"

namespace vx::stage {

/// The showpiece: the deciding shot's bullet, with the rifle and its flash beside it at the start, its spin and
/// trail, the cameras that follow it and the view of its impact. Named "AS_Bullet 6" and tagged "Bullet", as the
/// mission scripts look for it.
Template bulletCamera();

/// The round of a shot that decides nothing, flying straight from the rifle.
Template flyingRound(Ref<Object> shooter);

/// The bullet of a shot that hit a wall, flying home to the mark.
Template wallRound();

}  // namespace vx::stage
