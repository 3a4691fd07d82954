#pragma once

#include <vector>

#include "platform/scene/object.h"

namespace vx {

/// One mission of a campaign: what the mission scene instantiates for it.
struct Com_GP_lvl {
    Template CompainCurrentlvlPrefeb;  ///< the mission object: its people, paths, props and scripts
};

/// The ordered list of a campaign's missions; the entry at "level_num1" is the one being played.
struct Com_GPScriptable {
    std::vector<Com_GP_lvl> lvlObjects;
};

}  // namespace vx
