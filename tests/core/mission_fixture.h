#pragma once

#include "core/rifle/gun.h"
#include "support/mission_play.h"

namespace vx {

/// The main campaign's mission scene, played by touches as a player plays it.
using MissionTest = MissionPlay;

}  // namespace vx
