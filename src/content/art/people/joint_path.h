#pragma once

#include <string>

#include "content/art/people/joints.h"

namespace vx::joints {

/// "Hips/Spine/Chest" for the chest: the way from the person's root object down to the joint.
inline std::string jointPath(Joint joint) {
    std::string path(name(joint));
    for (Joint at = joint; at != Joint::Hips;) {
        at = parent(at);
        path.insert(0, "/").insert(0, name(at));
    }
    return path;
}

}  // namespace vx::joints
