#pragma once

#include <array>
#include <string_view>

/// The joints of a person, by which animation clips address them. A clip names a joint by its path from the person's
/// root, such as "Hips/Spine/Chest/RightShoulder/RightUpperArm"; `jointPath` gives it.
namespace vx::joints {

enum class Joint {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftLowerArm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightLowerArm,
    RightHand,
    LeftUpperLeg,
    LeftLowerLeg,
    LeftFoot,
    RightUpperLeg,
    RightLowerLeg,
    RightFoot,
    Count
};

inline constexpr int count = static_cast<int>(Joint::Count);

struct JointInfo {
    std::string_view name;  ///< of its object
    Joint parent;           ///< the hips are their own parent
};

inline constexpr std::array<JointInfo, count> table{{
    {"Hips", Joint::Hips},
    {"Spine", Joint::Hips},
    {"Chest", Joint::Spine},
    {"Neck", Joint::Chest},
    {"Head", Joint::Neck},
    {"LeftShoulder", Joint::Chest},
    {"LeftUpperArm", Joint::LeftShoulder},
    {"LeftLowerArm", Joint::LeftUpperArm},
    {"LeftHand", Joint::LeftLowerArm},
    {"RightShoulder", Joint::Chest},
    {"RightUpperArm", Joint::RightShoulder},
    {"RightLowerArm", Joint::RightUpperArm},
    {"RightHand", Joint::RightLowerArm},
    {"LeftUpperLeg", Joint::Hips},
    {"LeftLowerLeg", Joint::LeftUpperLeg},
    {"LeftFoot", Joint::LeftLowerLeg},
    {"RightUpperLeg", Joint::Hips},
    {"RightLowerLeg", Joint::RightUpperLeg},
    {"RightFoot", Joint::RightLowerLeg},
}};

constexpr std::string_view name(Joint joint) { return table[static_cast<int>(joint)].name; }
constexpr Joint parent(Joint joint) { return table[static_cast<int>(joint)].parent; }

/// The child of a hand that holds a prop, and of the head that holds its hat, each placed in their joint's frame.
inline constexpr std::string_view prop = "Prop";
inline constexpr std::string_view leftProp = "LeftProp";

}  // namespace vx::joints
