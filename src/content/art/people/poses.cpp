#include "content/art/people/poses.h"

#include <array>
#include <stdexcept>

namespace vx::art {

using joints::Joint;

namespace {

Joint mirrored(Joint joint) {
    switch (joint) {
        case Joint::LeftShoulder: return Joint::RightShoulder;
        case Joint::LeftUpperArm: return Joint::RightUpperArm;
        case Joint::LeftLowerArm: return Joint::RightLowerArm;
        case Joint::LeftHand: return Joint::RightHand;
        case Joint::RightShoulder: return Joint::LeftShoulder;
        case Joint::RightUpperArm: return Joint::LeftUpperArm;
        case Joint::RightLowerArm: return Joint::LeftLowerArm;
        case Joint::RightHand: return Joint::LeftHand;
        case Joint::LeftUpperLeg: return Joint::RightUpperLeg;
        case Joint::LeftLowerLeg: return Joint::RightLowerLeg;
        case Joint::LeftFoot: return Joint::RightFoot;
        case Joint::RightUpperLeg: return Joint::LeftUpperLeg;
        case Joint::RightLowerLeg: return Joint::LeftLowerLeg;
        case Joint::RightFoot: return Joint::LeftFoot;
        default: return joint;
    }
}

/// The same moment with left and right swapped, for the second half of a cycle.
Keyframe mirror(const Keyframe& key, float time) {
    Keyframe other{time, {-key.hipsOffset.x, key.hipsOffset.y, key.hipsOffset.z}, {}};
    for (const JointAngle& angle : key.angles) {
        other.angles.push_back({mirrored(angle.joint), {angle.euler.x, -angle.euler.y, -angle.euler.z}});
    }
    return other;
}

/// A two-step cycle from its first two keys, each followed by its mirror, and the first again at the end.
std::vector<Keyframe> stepCycle(Keyframe contact, Keyframe passing) {
    Keyframe last = contact;
    last.time = 1;
    return {contact, passing, mirror(contact, 0.5f), mirror(passing, 0.75f), last};
}

std::vector<PoseClip> makePoses() {
    std::vector<PoseClip> poses;
    poses.push_back({PoseName::Idle,
                     "Idle",
                     3.0f,
                     true,
                     0,
                     {{0, {0.01f, 0, 0}, {{Joint::Spine, {2, 0, 0}}, {Joint::Head, {3, 0, 0}}}},
                      {0.5f, {0.01f, -0.005f, 0}, {{Joint::Spine, {3, 0, 1}}, {Joint::Head, {4, 4, 0}}}},
                      {1, {0.01f, 0, 0}, {{Joint::Spine, {2, 0, 0}}, {Joint::Head, {3, 0, 0}}}}}});
    poses.push_back({PoseName::Walk, "Walk", 1.0f, true, 1.4f,
                     stepCycle({0,
                                {0, -0.01f, 0},
                                {{Joint::LeftUpperLeg, {-24, 0, 0}},
                                 {Joint::LeftLowerLeg, {6, 0, 0}},
                                 {Joint::LeftFoot, {-8, 0, 0}},
                                 {Joint::RightUpperLeg, {16, 0, 0}},
                                 {Joint::RightLowerLeg, {18, 0, 0}},
                                 {Joint::RightFoot, {12, 0, 0}},
                                 {Joint::LeftUpperArm, {18, 0, -6}},
                                 {Joint::LeftLowerArm, {-12, 0, 0}},
                                 {Joint::RightUpperArm, {-20, 0, 6}},
                                 {Joint::RightLowerArm, {-25, 0, 0}},
                                 {Joint::Spine, {3, 4, 0}}}},
                               {0.25f,
                                {0, 0.015f, 0},
                                {{Joint::LeftUpperLeg, {0, 0, 0}},
                                 {Joint::LeftLowerLeg, {4, 0, 0}},
                                 {Joint::RightUpperLeg, {-12, 0, 0}},
                                 {Joint::RightLowerLeg, {48, 0, 0}},
                                 {Joint::RightFoot, {-6, 0, 0}},
                                 {Joint::LeftUpperArm, {0, 0, -6}},
                                 {Joint::RightUpperArm, {0, 0, 6}},
                                 {Joint::Spine, {3, 0, 0}}}})});
    poses.push_back({PoseName::Run, "Run", 0.68f, true, 2.7f,
                     stepCycle({0,
                                {0, -0.04f, 0},
                                {{Joint::LeftUpperLeg, {-50, 0, 0}},
                                 {Joint::LeftLowerLeg, {25, 0, 0}},
                                 {Joint::RightUpperLeg, {25, 0, 0}},
                                 {Joint::RightLowerLeg, {70, 0, 0}},
                                 {Joint::LeftUpperArm, {40, 0, -10}},
                                 {Joint::LeftLowerArm, {-80, 0, 0}},
                                 {Joint::RightUpperArm, {-45, 0, 10}},
                                 {Joint::RightLowerArm, {-85, 0, 0}},
                                 {Joint::Spine, {12, 8, 0}}}},
                               {0.25f,
                                {0, 0.03f, 0},
                                {{Joint::LeftUpperLeg, {-5, 0, 0}},
                                 {Joint::LeftLowerLeg, {15, 0, 0}},
                                 {Joint::RightUpperLeg, {-35, 0, 0}},
                                 {Joint::RightLowerLeg, {100, 0, 0}},
                                 {Joint::LeftUpperArm, {0, 0, -10}},
                                 {Joint::LeftLowerArm, {-85, 0, 0}},
                                 {Joint::RightUpperArm, {0, 0, 10}},
                                 {Joint::RightLowerArm, {-85, 0, 0}},
                                 {Joint::Spine, {12, 0, 0}}}})});
    const std::vector<JointAngle> seated{{Joint::LeftUpperLeg, {-88, 0, -3}}, {Joint::RightUpperLeg, {-88, 0, 3}},
                                         {Joint::LeftLowerLeg, {88, 0, 0}},   {Joint::RightLowerLeg, {88, 0, 0}},
                                         {Joint::LeftUpperArm, {-18, 0, -4}}, {Joint::RightUpperArm, {-18, 0, 4}},
                                         {Joint::LeftLowerArm, {-55, 0, 0}},  {Joint::RightLowerArm, {-55, 0, 0}}};
    poses.push_back({PoseName::Sit, "Sit", 1.0f, false, 0, {{0, {0, -0.44f, -0.04f}, seated}}});
    poses.push_back({PoseName::Talk,
                     "Talking",
                     2.4f,
                     true,
                     0,
                     {{0,
                       {},
                       {{Joint::RightUpperArm, {-20, 0, 10}},
                        {Joint::RightLowerArm, {-70, 20, 0}},
                        {Joint::LeftLowerArm, {-30, 0, 0}},
                        {Joint::Head, {0, 8, 0}}}},
                      {0.5f,
                       {},
                       {{Joint::RightUpperArm, {-30, 0, 14}},
                        {Joint::RightLowerArm, {-50, 30, 0}},
                        {Joint::LeftUpperArm, {-15, 0, -8}},
                        {Joint::LeftLowerArm, {-60, -20, 0}},
                        {Joint::Head, {4, -8, 2}}}},
                      {1,
                       {},
                       {{Joint::RightUpperArm, {-20, 0, 10}},
                        {Joint::RightLowerArm, {-70, 20, 0}},
                        {Joint::LeftLowerArm, {-30, 0, 0}},
                        {Joint::Head, {0, 8, 0}}}}}});
    poses.push_back({PoseName::Phone,
                     "Phone",
                     1.0f,
                     false,
                     0,
                     {{0,
                       {},
                       {{Joint::RightUpperArm, {-25, -10, 30}},
                        {Joint::RightLowerArm, {-145, 0, 0}},
                        {Joint::RightHand, {0, -60, 0}},
                        {Joint::Head, {4, 0, -6}}}}}});
    poses.push_back({PoseName::HandsUp,
                     "Hands Up",
                     0.5f,
                     false,
                     0,
                     {{0,
                       {},
                       {{Joint::LeftUpperArm, {0, 0, -165}},
                        {Joint::RightUpperArm, {0, 0, 165}},
                        {Joint::LeftLowerArm, {-25, 0, 0}},
                        {Joint::RightLowerArm, {-25, 0, 0}},
                        {Joint::Head, {-5, 0, 0}}}}}});
    poses.push_back({PoseName::AimPistol,
                     "Shoot",
                     0.4f,
                     false,
                     0,
                     {{0,
                       {},
                       {{Joint::RightUpperArm, {-86, 0, -4}},
                        {Joint::RightLowerArm, {-4, 0, 0}},
                        {Joint::LeftUpperArm, {-78, 0, 22}},
                        {Joint::LeftLowerArm, {-24, -30, 0}},
                        {Joint::Spine, {0, -8, 0}},
                        {Joint::Head, {4, 8, 0}}}}}});
    poses.push_back({PoseName::AimRifle,
                     "Firing Rifle",
                     0.4f,
                     false,
                     0,
                     {{0,
                       {0, -0.02f, 0},
                       {{Joint::LeftUpperArm, {-72, 0, 14}},
                        {Joint::LeftLowerArm, {-30, -20, 0}},
                        {Joint::RightUpperArm, {-25, 0, 45}},
                        {Joint::RightLowerArm, {-105, 0, 0}},
                        {Joint::Spine, {4, -20, 0}},
                        {Joint::Head, {8, 18, 0}},
                        {Joint::LeftUpperLeg, {-12, 0, -4}},
                        {Joint::RightUpperLeg, {8, 0, 4}}}}}});
    poses.push_back({PoseName::Crouch,
                     "Crouch",
                     0.6f,
                     false,
                     0,
                     {{0,
                       {0, -0.36f, -0.05f},
                       {{Joint::LeftUpperLeg, {-80, 0, -6}},
                        {Joint::RightUpperLeg, {-40, 0, 6}},
                        {Joint::LeftLowerLeg, {110, 0, 0}},
                        {Joint::RightLowerLeg, {125, 0, 0}},
                        {Joint::LeftFoot, {-30, 0, 0}},
                        {Joint::RightFoot, {-60, 0, 0}},
                        {Joint::Spine, {22, 0, 0}},
                        {Joint::Head, {-15, 0, 0}},
                        {Joint::LeftUpperArm, {-30, 0, -5}},
                        {Joint::RightUpperArm, {-30, 0, 5}},
                        {Joint::LeftLowerArm, {-40, 0, 0}},
                        {Joint::RightLowerArm, {-40, 0, 0}}}}}});
    poses.push_back({PoseName::Nervous,
                     "Nervous",
                     1.6f,
                     true,
                     0,
                     {{0,
                       {},
                       {{Joint::LeftUpperArm, {-14, 0, 6}},
                        {Joint::RightUpperArm, {-14, 0, -6}},
                        {Joint::LeftLowerArm, {-75, 25, 0}},
                        {Joint::RightLowerArm, {-75, -25, 0}},
                        {Joint::Head, {0, -30, 0}}}},
                      {0.5f,
                       {},
                       {{Joint::LeftUpperArm, {-14, 0, 6}},
                        {Joint::RightUpperArm, {-14, 0, -6}},
                        {Joint::LeftLowerArm, {-75, 25, 0}},
                        {Joint::RightLowerArm, {-75, -25, 0}},
                        {Joint::Head, {0, 30, 0}}}},
                      {1,
                       {},
                       {{Joint::LeftUpperArm, {-14, 0, 6}},
                        {Joint::RightUpperArm, {-14, 0, -6}},
                        {Joint::LeftLowerArm, {-75, 25, 0}},
                        {Joint::RightLowerArm, {-75, -25, 0}},
                        {Joint::Head, {0, -30, 0}}}}}});
    // Knees give, then the body drops backwards and comes to rest on its back, arms flung out.
    poses.push_back({PoseName::FallDead,
                     "Death",
                     1.3f,
                     false,
                     0,
                     {{0, {}, {}},
                      {0.3f,
                       {0, -0.22f, 0},
                       {{Joint::LeftUpperLeg, {-35, 0, 0}},
                        {Joint::RightUpperLeg, {-25, 0, 0}},
                        {Joint::LeftLowerLeg, {60, 0, 0}},
                        {Joint::RightLowerLeg, {45, 0, 0}},
                        {Joint::Spine, {25, 0, 0}},
                        {Joint::Head, {20, 0, 0}},
                        {Joint::LeftUpperArm, {-20, 0, -30}},
                        {Joint::RightUpperArm, {-20, 0, 30}}}},
                      {1,
                       {0, -0.8f, -0.35f},
                       {{Joint::Hips, {-88, 0, 0}},
                        {Joint::LeftUpperLeg, {-8, 0, -10}},
                        {Joint::RightUpperLeg, {-20, 0, 6}},
                        {Joint::LeftLowerLeg, {10, 0, 0}},
                        {Joint::RightLowerLeg, {30, 0, 0}},
                        {Joint::Spine, {-4, 0, 0}},
                        {Joint::Head, {-10, 25, 0}},
                        {Joint::LeftUpperArm, {0, 0, -70}},
                        {Joint::RightUpperArm, {10, 0, 55}},
                        {Joint::LeftLowerArm, {-20, 0, 0}},
                        {Joint::RightLowerArm, {-35, 0, 0}}}}}});
    return poses;
}

}  // namespace

const PoseClip& keyPose(PoseName name) {
    static const std::vector<PoseClip> poses = makePoses();
    for (const PoseClip& pose : poses) {
        if (pose.name == name) return pose;
    }
    throw std::out_of_range("no key pose of that name");
}

Vec3 restEuler(Joint joint) {
    switch (joint) {
        case Joint::LeftUpperArm: return {0, 0, -7};
        case Joint::RightUpperArm: return {0, 0, 7};
        case Joint::LeftLowerArm:
        case Joint::RightLowerArm: return {-8, 0, 0};
        default: return {};
    }
}

}  // namespace vx::art
