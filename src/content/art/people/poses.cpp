/*
 * Builds the table of people's key poses and looks entries up by name. A pose is a list of keys at
 * fractions of its length from 0 to 1, with a hips offset and the angles of the joints it moves; a
 * joint left out of a key stands at its rest angle. Walking cycles are written as half a cycle and
 * completed by mirroring, and some poses are made by copying the run and replacing its arms, so
 * the run must be in the list before them. A last pass over the finished list turns the right
 * wrist in the rifle poses. The table is built once, on the first lookup, and is constant from
 * then on.
 */
#include "content/art/people/poses.h"

#include <array>
#include <stdexcept>

namespace vx::art {

using joints::Joint;

namespace {

// Swaps a joint of one side for its partner, and gives back joints on the body's middle line, such
// as the spine and head, unchanged. Applying it twice returns the first joint. A new joint that
// has a left and a right needs a case in both directions, or it falls to the default and stays on
// its own side in the second half of a cycle.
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
    // Reflects the body across its own middle plane, so a sideways shift of the hips changes sign
    // while height and forward shift stay. The angles start empty and are filled below in the
    // order of the source key.
    Keyframe other{time, {-key.hipsOffset.x, key.hipsOffset.y, key.hipsOffset.z}, {}};
    for (const JointAngle& angle : key.angles) {
        // In a reflection from left to right, turning about x keeps its sense and turning about y
        // or z reverses. The walk's left upper arm at {18, 0, -6} so becomes a right upper arm at
        // {18, 0, 6}, swung back as far and held as far out from the body.
        other.angles.push_back({mirrored(angle.joint), {angle.euler.x, -angle.euler.y, -angle.euler.z}});
    }
    return other;
}

/// A two-step cycle from its first two keys, each followed by its mirror, and the first again at the end.
std::vector<Keyframe> stepCycle(const Keyframe& contact, const Keyframe& passing) {
    // The closing key is a plain copy of the first with only its time changed, so the cycle ends
    // in exactly the stance it starts from and repeats without a jump.
    Keyframe last = contact;
    last.time = 1;
    // The keys come out in rising time, 0, 0.25, 0.5, 0.75 and 1, only if the caller gives the
    // contact key time 0 and the passing key time 0.25, because those two are used as they are.
    // The contact's mirror at 0.5 is the same step on the other foot.
    return {contact, passing, mirror(contact, 0.5f), mirror(passing, 0.75f), last};
}

// Searches the list from the front and returns a reference into it. While the list is still being
// built, a later push_back can move its elements, so code in makePoses has to copy the result
// before it adds anything.
const PoseClip& keyPose(const std::vector<PoseClip>& poses, PoseName name) {
    for (const PoseClip& pose : poses) {
        if (pose.name == name) return pose;
    }
    // Reached for a name that has no entry, and also when makePoses asks for a pose that it has
    // not added yet, so the order of the list matters to poses derived from others.
    throw std::out_of_range("no key pose of that name");
}

/// The joint's angle in a key, else its rest angle.
Vec3 angleOf(const Keyframe& key, Joint joint) {
    // The first entry for a joint wins. A key that replaces a joint's angle must therefore remove
    // the old entry first, as a second one added at the end would not be seen here.
    for (const JointAngle& angle : key.angles) {
        if (angle.joint == joint) return angle.euler;
    }
    // A joint missing from the key is not at zero but at rest: a right lower arm that is not
    // listed counts as {-8, 0, 0}.
    return restEuler(joint);
}

/// Turns the right wrist so that what the hand holds points along `direction` in the person's frame, its top up:
/// a rifle held in a raised arm would otherwise follow the thumb and point at the sky.
void pointRightHand(Keyframe& key, Vec3 direction) {
    // The identity rotation, w first, to start the product from.
    Quat arm{1, 0, 0, 0};
    // The joints run from the root outwards, and each is multiplied on the right, so after the
    // loop the product is the forearm's rotation in the person's frame. Rotations do not commute,
    // so another order, or a joint left out, would give a wrong wrist. The hand itself is not in
    // the list, as its angle is what is being solved for.
    for (const Joint joint :
         {Joint::Hips, Joint::Spine, Joint::Chest, Joint::RightShoulder, Joint::RightUpperArm, Joint::RightLowerArm}) {
        arm = arm * fromEuler(angleOf(key, joint));
    }
    // Drops a wrist angle the key may already have, so that it ends with exactly one entry for the
    // right hand.
    std::erase_if(key.angles, [](const JointAngle& angle) { return angle.joint == Joint::RightHand; });
    // The hand's rotation in the person's frame is the arm's times the wrist's own. Setting that
    // product to the wanted look rotation and solving for the wrist gives the inverse of the arm
    // times the look rotation. The direction may have any length except zero, since it is
    // normalized here.
    key.angles.push_back({Joint::RightHand, toEuler(glm::inverse(arm) * lookRotation(glm::normalize(direction)))});
}

// Each entry gives name, label, seconds, whether it repeats, stride and keys. Angles are in
// degrees: negative x swings a thigh or arm forward and bends an elbow, positive x bends a knee or
// leans the spine forward, and an arm lifts outwards with negative z on the left and positive z on
// the right. Forward is +z and the left is -x. Each repeating pose ends on the same angles and
// hips offset as it begins; keep that when editing, or the loop will jump.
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
    // A stride of 1.4 units in 1.0 second gives 1.4 units a second, the same as walkSpeed, so
    // stride and length must change together or the feet slide. The arms swing against the legs:
    // with the left thigh forward at -24 the left arm is back at 18. The hips are lowest at
    // contact, at -0.01, and highest as the legs pass, at 0.015.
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
    // 3.06 units in 0.68 seconds is 4.5 units a second, which is runSpeed. The rifle run and the
    // box jog further down are copies of this pose, so a change to its legs or hips offsets shows
    // in those two as well.
    poses.push_back({PoseName::Run, "Run", 0.68f, true, 3.06f,
                     stepCycle({0,
                                {0, -0.04f, 0},
                                {{Joint::LeftUpperLeg, {-30, 0, 0}},
                                 {Joint::LeftLowerLeg, {10, 0, 0}},
                                 {Joint::RightUpperLeg, {25, 0, 0}},
                                 {Joint::RightLowerLeg, {70, 0, 0}},
                                 {Joint::LeftUpperArm, {40, 0, -10}},
                                 {Joint::LeftLowerArm, {-80, 0, 0}},
                                 {Joint::RightUpperArm, {-45, 0, 10}},
                                 {Joint::RightLowerArm, {-85, 0, 0}},
                                 {Joint::Spine, {12, 8, 0}}}},
                               {0.25f,
                                {0, 0.03f, 0},
                                {{Joint::LeftUpperLeg, {20, 0, 0}},
                                 {Joint::LeftLowerLeg, {30, 0, 0}},
                                 {Joint::RightUpperLeg, {-35, 0, 0}},
                                 {Joint::RightLowerLeg, {100, 0, 0}},
                                 {Joint::LeftUpperArm, {0, 0, -10}},
                                 {Joint::LeftLowerArm, {-85, 0, 0}},
                                 {Joint::RightUpperArm, {0, 0, 10}},
                                 {Joint::RightLowerArm, {-85, 0, 0}},
                                 {Joint::Spine, {12, 0, 0}}}})});
    // The thighs at -88 and the knees at 88 cancel out, so the shins hang upright under a level
    // thigh. The height comes from the hips offset in the pose below, which has to suit these
    // angles for the feet to meet the floor.
    const std::vector<JointAngle> seated{{Joint::LeftUpperLeg, {-88, 0, -3}}, {Joint::RightUpperLeg, {-88, 0, 3}},
                                         {Joint::LeftLowerLeg, {88, 0, 0}},   {Joint::RightLowerLeg, {88, 0, 0}},
                                         {Joint::LeftUpperArm, {-18, 0, -4}}, {Joint::RightUpperArm, {-18, 0, 4}},
                                         {Joint::LeftLowerArm, {-55, 0, 0}},  {Joint::RightLowerArm, {-55, 0, 0}}};
    // A single key at time 0 is enough for a pose that is held rather than played.
    poses.push_back({PoseName::Sit, "Sit", 1.0f, false, 0, {{0, {0, -0.44f, -0.04f}, seated}}});
    // Written out key by key instead of through stepCycle, because the gesture is not symmetric:
    // the right arm is raised throughout, while the left upper arm leaves its rest angle only in
    // the middle key.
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
    // The arms go up sideways, through z, and stop at 165 degrees, 15 short of straight up. The
    // bend of 25 at each elbow then brings the hands a little forward.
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
    // Aimed with both hands at the shoulder's height, and a kick of the wrists at each shot.
    const std::vector<JointAngle> pistolAim{{Joint::RightUpperArm, {-86, 0, -4}}, {Joint::RightLowerArm, {-4, 0, 0}},
                                            {Joint::LeftUpperArm, {-78, 0, 22}},  {Joint::LeftLowerArm, {-24, -30, 0}},
                                            {Joint::Spine, {0, -8, 0}},           {Joint::Head, {4, 8, 0}}};
    // The kick lifts both upper arms by 12 degrees from the aim, from -86 to -98 on the right and
    // from -78 to -90 on the left, and leans the spine back by 3. Both lists name the same joints,
    // so no joint drops to its rest angle between the two.
    const std::vector<JointAngle> pistolKick{{Joint::RightUpperArm, {-98, 0, -4}}, {Joint::RightLowerArm, {-16, 0, 0}},
                                             {Joint::LeftUpperArm, {-90, 0, 22}},  {Joint::LeftLowerArm, {-34, -30, 0}},
                                             {Joint::Spine, {-3, -8, 0}},          {Joint::Head, {2, 8, 0}}};
    // In a cycle of 0.8 seconds the kick peaks at 0.08 seconds and the aim is back at 0.32. The
    // aim is keyed again at the end so that the arms stay steady for the remaining 0.48 seconds.
    // Drawing the pistol ends on this same aim, so the one can follow the other without a change
    // of stance.
    poses.push_back(
        {PoseName::AimPistol,
         "Shoot",
         0.8f,
         true,
         0,
         {{0, {}, pistolAim}, {0.1f, {0, 0, -0.01f}, pistolKick}, {0.4f, {}, pistolAim}, {1, {}, pistolAim}}});
    // The rifle at the shoulder, cheek on the stock, leaning into it; the shoulder rocks back at each shot.
    const std::vector<JointAngle> rifleLegs{{Joint::LeftUpperLeg, {-12, 0, -4}}, {Joint::RightUpperLeg, {8, 0, 4}}};
    // Builds the stance for a given kick in degrees. A kick of 8 takes the left upper arm from -72
    // to -80, the right from -25 to -33, and the spine from a forward lean of 4 to -0.8. The
    // spine's turn of -20 is nearly undone by the head's 18, so the face still looks ahead along
    // the rifle.
    const auto rifleAim = [&](float kick) {
        std::vector<JointAngle> angles{
            {Joint::LeftUpperArm, {-72 - kick, 0, 14}},  {Joint::LeftLowerArm, {-30, -20, 0}},
            {Joint::RightUpperArm, {-25 - kick, 0, 45}}, {Joint::RightLowerArm, {-105, 0, 0}},
            {Joint::Spine, {4 - kick * 0.6f, -20, 0}},   {Joint::Head, {8, 18, 0}}};
        // The legs do not depend on the kick, so their angles are the same in every key and only
        // the upper body and the hips rock.
        angles.insert(angles.end(), rifleLegs.begin(), rifleLegs.end());
        return angles;
    };
    // The recoil peaks after 0.072 seconds, with the hips pushed back by 0.03, and is gone at
    // 0.36; the rest of the 0.9 seconds holds the aim. The right wrist is not set here, as it is
    // worked out at the end of this function.
    poses.push_back({PoseName::AimRifle,
                     "Firing Rifle",
                     0.9f,
                     true,
                     0,
                     {{0, {0, -0.02f, 0}, rifleAim(0)},
                      {0.08f, {0, -0.02f, -0.03f}, rifleAim(8)},
                      {0.4f, {0, -0.02f, 0}, rifleAim(0)},
                      {1, {0, -0.02f, 0}, rifleAim(0)}}});
    // The left leg's angles add up to nothing, -80 + 110 - 30 = 0, so that sole lies flat. The
    // right leg's give -40 + 125 - 60 = 25, which tips the toes down and lifts the heel. Changing
    // a thigh or knee means changing the foot and the drop of the hips with it.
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
    // The arms are the same in all three keys; only the head moves, from -30 to 30 degrees and
    // back, 0.8 seconds each way.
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

    // One unit in 1.2 seconds is about 0.83 units a second, well below the walk. The hips stay
    // between 0.27 and 0.3 below standing height, and the head's -22 takes back most of the
    // spine's lean of 30, which keeps the eyes ahead.
    poses.push_back({PoseName::CrouchWalk, "Crouch Walk", 1.2f, true, 1.0f,
                     stepCycle({0,
                                {0, -0.3f, 0},
                                {{Joint::LeftUpperLeg, {-75, 0, 0}},
                                 {Joint::LeftLowerLeg, {80, 0, 0}},
                                 {Joint::LeftFoot, {-10, 0, 0}},
                                 {Joint::RightUpperLeg, {-20, 0, 0}},
                                 {Joint::RightLowerLeg, {95, 0, 0}},
                                 {Joint::RightFoot, {-25, 0, 0}},
                                 {Joint::Spine, {30, 0, 0}},
                                 {Joint::Head, {-22, 0, 0}},
                                 {Joint::LeftUpperArm, {-25, 0, -8}},
                                 {Joint::LeftLowerArm, {-50, 0, 0}},
                                 {Joint::RightUpperArm, {-35, 0, 8}},
                                 {Joint::RightLowerArm, {-45, 0, 0}}}},
                               {0.25f,
                                {0, -0.27f, 0},
                                {{Joint::LeftUpperLeg, {-50, 0, 0}},
                                 {Joint::LeftLowerLeg, {85, 0, 0}},
                                 {Joint::LeftFoot, {-25, 0, 0}},
                                 {Joint::RightUpperLeg, {-55, 0, 0}},
                                 {Joint::RightLowerLeg, {115, 0, 0}},
                                 {Joint::RightFoot, {-20, 0, 0}},
                                 {Joint::Spine, {30, 0, 0}},
                                 {Joint::Head, {-22, 0, 0}},
                                 {Joint::LeftUpperArm, {-30, 0, -8}},
                                 {Joint::LeftLowerArm, {-48, 0, 0}},
                                 {Joint::RightUpperArm, {-30, 0, 8}},
                                 {Joint::RightLowerArm, {-48, 0, 0}}}})});
    // The run's legs under a rifle carried across the chest.
    const auto carryRifle = [](Keyframe key) {
        // The run's own arm angles have to go before the new ones are added, because angleOf takes
        // the first match and would otherwise work out the wrist from the swinging arm.
        std::erase_if(key.angles, [](const JointAngle& a) {
            return a.joint == Joint::LeftUpperArm || a.joint == Joint::LeftLowerArm ||
                   a.joint == Joint::RightUpperArm || a.joint == Joint::RightLowerArm;
        });
        // Every key gets the same four angles, so the arms keep hold of the rifle instead of
        // swinging.
        key.angles.insert(key.angles.end(), {{Joint::LeftUpperArm, {-40, 0, 20}},
                                             {Joint::LeftLowerArm, {-70, -30, 0}},
                                             {Joint::RightUpperArm, {-5, 0, 25}},
                                             {Joint::RightLowerArm, {-95, 0, 0}}});
        return key;
    };
    {
        // Taken by value on purpose: the lookup returns a reference into the list that this pose
        // is about to be added to. Seconds, stride and looping are kept from the run, so it covers
        // the ground at the same 4.5 units a second.
        PoseClip rifleRun = keyPose(poses, PoseName::Run);
        rifleRun.name = PoseName::RifleRun;
        rifleRun.label = "Rifle Run";
        // Runs on the finished cycle of five keys. If the arms were put into the half cycle before
        // mirroring, the rifle would change sides at every step.
        for (Keyframe& key : rifleRun.keys) key = carryRifle(key);
        poses.push_back(std::move(rifleRun));
    }
    // A wounded stagger: short uneven steps, the body swaying and the head lolling, one hand at the side.
    poses.push_back({PoseName::Stagger,
                     "Drunk",
                     2.0f,
                     true,
                     1.1f,
                     {{0,
                       {0.04f, -0.04f, 0},
                       {{Joint::LeftUpperLeg, {-20, 0, -6}},
                        {Joint::LeftLowerLeg, {15, 0, 0}},
                        {Joint::RightUpperLeg, {12, 0, 4}},
                        {Joint::RightLowerLeg, {25, 0, 0}},
                        {Joint::Spine, {14, 0, 9}},
                        {Joint::Head, {20, 10, 12}},
                        {Joint::RightUpperArm, {-20, 0, -10}},
                        {Joint::RightLowerArm, {-90, 0, 0}},
                        {Joint::LeftUpperArm, {10, 0, -20}}}},
                      {0.5f,
                       {-0.05f, -0.06f, 0},
                       {{Joint::LeftUpperLeg, {10, 0, -4}},
                        {Joint::LeftLowerLeg, {35, 0, 0}},
                        {Joint::RightUpperLeg, {-24, 0, 8}},
                        {Joint::RightLowerLeg, {20, 0, 0}},
                        {Joint::Spine, {18, 0, -10}},
                        {Joint::Head, {28, -8, -15}},
                        {Joint::RightUpperArm, {-25, 0, -10}},
                        {Joint::RightLowerArm, {-95, 0, 0}},
                        {Joint::LeftUpperArm, {-15, 0, -30}}}},
                      {1,
                       {0.04f, -0.04f, 0},
                       {{Joint::LeftUpperLeg, {-20, 0, -6}},
                        {Joint::LeftLowerLeg, {15, 0, 0}},
                        {Joint::RightUpperLeg, {12, 0, 4}},
                        {Joint::RightLowerLeg, {25, 0, 0}},
                        {Joint::Spine, {14, 0, 9}},
                        {Joint::Head, {20, 10, 12}},
                        {Joint::RightUpperArm, {-20, 0, -10}},
                        {Joint::RightLowerArm, {-90, 0, 0}},
                        {Joint::LeftUpperArm, {10, 0, -20}}}}}});
    // Bends at knees and waist to reach the ground with the right hand, and straightens with the thing in it.
    const std::vector<JointAngle> bent{
        {Joint::Spine, {55, 0, 0}},          {Joint::Chest, {15, 0, 0}},          {Joint::Head, {-20, 0, 0}},
        {Joint::LeftUpperLeg, {-60, 0, -4}}, {Joint::RightUpperLeg, {-30, 0, 4}}, {Joint::LeftLowerLeg, {70, 0, 0}},
        {Joint::RightLowerLeg, {60, 0, 0}},  {Joint::LeftFoot, {-10, 0, 0}},      {Joint::RightUpperArm, {-50, 0, 8}},
        {Joint::RightLowerArm, {-10, 0, 0}}, {Joint::LeftUpperArm, {-20, 0, -12}}};
    // The bent stance is keyed twice, at 0.64 and 0.88 seconds, so the hand stays at the ground
    // for a moment before the body rises. The last key leaves the right arm slightly bent, not at
    // rest, as it now carries something.
    poses.push_back({PoseName::Pick,
                     "Pick",
                     1.6f,
                     false,
                     0,
                     {{0, {}, {}},
                      {0.4f, {0, -0.25f, -0.12f}, bent},
                      {0.55f, {0, -0.25f, -0.12f}, bent},
                      {1, {}, {{Joint::RightUpperArm, {-10, 0, 10}}, {Joint::RightLowerArm, {-30, 0, 0}}}}}});
    // Ducks its head and lifts a leg over the sill of a car door that opens to its right.
    poses.push_back({PoseName::EnterCar,
                     "Entering Car",
                     1.4f,
                     false,
                     0,
                     {{0, {}, {}},
                      {0.5f,
                       {0.05f, -0.12f, 0},
                       {{Joint::Spine, {35, 20, 0}},
                        {Joint::Head, {10, 0, 0}},
                        {Joint::RightUpperLeg, {-55, 0, 10}},
                        {Joint::RightLowerLeg, {70, 0, 0}},
                        {Joint::RightUpperArm, {-60, 0, 30}},
                        {Joint::RightLowerArm, {-30, 0, 0}},
                        {Joint::LeftUpperArm, {-10, 0, -20}}}},
                      {1,
                       {0.1f, -0.35f, 0},
                       {{Joint::Spine, {30, 35, 0}},
                        {Joint::Head, {15, 0, 0}},
                        {Joint::RightUpperLeg, {-85, 0, 12}},
                        {Joint::RightLowerLeg, {85, 0, 0}},
                        {Joint::LeftUpperLeg, {-40, 0, 0}},
                        {Joint::LeftLowerLeg, {70, 0, 0}},
                        {Joint::RightUpperArm, {-40, 0, 40}},
                        {Joint::RightLowerArm, {-40, 0, 0}},
                        {Joint::LeftUpperArm, {-30, 0, -10}},
                        {Joint::LeftLowerArm, {-40, 0, 0}}}}}});
    // Both hands reach forward to a laptop on a desk, fold the lid down and tuck the machine under the arm.
    poses.push_back(
        {PoseName::CloseLaptop,
         "Laptop Close",
         1.4f,
         false,
         0,
         {{0, {}, {}},
          {0.3f,
           {0, -0.02f, 0},
           {{Joint::Spine, {18, 0, 0}},
            {Joint::Head, {20, 0, 0}},
            {Joint::LeftUpperArm, {-55, 0, 10}},
            {Joint::LeftLowerArm, {-45, 0, 0}},
            {Joint::RightUpperArm, {-55, 0, -10}},
            {Joint::RightLowerArm, {-45, 0, 0}}}},
          {0.55f,
           {0, -0.02f, 0},
           {{Joint::Spine, {22, 0, 0}},
            {Joint::Head, {22, 0, 0}},
            {Joint::LeftUpperArm, {-40, 0, 10}},
            {Joint::LeftLowerArm, {-20, 0, 0}},
            {Joint::RightUpperArm, {-40, 0, -10}},
            {Joint::RightLowerArm, {-20, 0, 0}}}},
          {1,
           {},
           {{Joint::RightUpperArm, {-5, 0, 18}}, {Joint::RightLowerArm, {-70, 0, 0}}, {Joint::Head, {0, -15, 0}}}}}});
    // A rifle held at low ready across the body, the muzzle down and to the left.
    poses.push_back({PoseName::RifleReady,
                     "Weapon Ready",
                     3.0f,
                     true,
                     0,
                     {{0,
                       {},
                       {{Joint::LeftUpperArm, {-30, 0, 18}},
                        {Joint::LeftLowerArm, {-55, -25, 0}},
                        {Joint::RightUpperArm, {-10, 0, 20}},
                        {Joint::RightLowerArm, {-70, 0, 0}},
                        {Joint::Head, {4, 0, 0}}}},
                      {0.5f,
                       {0, -0.006f, 0},
                       {{Joint::LeftUpperArm, {-32, 0, 18}},
                        {Joint::LeftLowerArm, {-55, -25, 0}},
                        {Joint::RightUpperArm, {-12, 0, 20}},
                        {Joint::RightLowerArm, {-70, 0, 0}},
                        {Joint::Head, {6, 12, 0}}}},
                      {1,
                       {},
                       {{Joint::LeftUpperArm, {-30, 0, 18}},
                        {Joint::LeftLowerArm, {-55, -25, 0}},
                        {Joint::RightUpperArm, {-10, 0, 20}},
                        {Joint::RightLowerArm, {-70, 0, 0}},
                        {Joint::Head, {4, 0, 0}}}}}});
    // The bomber raises the trigger in a shaking fist over his head.
    const auto fist = [](float shake) {
        // The shake adds to the raised arm and to the elbow's bend alike: at 6 the upper arm goes
        // from 160 to 166 and the forearm from -20 to -26.
        return std::vector<JointAngle>{{Joint::RightUpperArm, {-10, 0, 160 + shake}},
                                       {Joint::RightLowerArm, {-20 - shake, 0, 0}},
                                       {Joint::LeftUpperArm, {-30, 0, -25}},
                                       {Joint::LeftLowerArm, {-60, 0, 0}},
                                       {Joint::Spine, {-6, 0, 0}},
                                       {Joint::Head, {-14, 0, 0}}};
    };
    // At 0.3 seconds a cycle the fist trembles a little over three times a second.
    poses.push_back({PoseName::Detonate,
                     "boom",
                     0.3f,
                     true,
                     0,
                     {{0, {}, fist(0)}, {0.5f, {0, 0.01f, 0}, fist(6)}, {1, {}, fist(0)}}});
    // Kneeling on both knees, shins flat behind; the hands together before the chest, rocking a little.
    const std::vector<JointAngle> kneeling{{Joint::LeftUpperLeg, {-5, 0, -4}}, {Joint::RightUpperLeg, {-5, 0, 4}},
                                           {Joint::LeftLowerLeg, {95, 0, 0}},  {Joint::RightLowerLeg, {95, 0, 0}},
                                           {Joint::LeftFoot, {50, 0, 0}},      {Joint::RightFoot, {50, 0, 0}}};
    // The head bows one and a half times as far as the spine and on top of it: a bow of 6 gives
    // the head 9, and a bow of 16 gives it 24.
    const auto praying = [&](float bow) {
        // Works on a copy, so the kneeling legs stay as they are for the next key and for the
        // hostage below.
        std::vector<JointAngle> angles = kneeling;
        angles.insert(angles.end(), {{Joint::LeftUpperArm, {-35, 0, 28}},
                                     {Joint::RightUpperArm, {-35, 0, -28}},
                                     {Joint::LeftLowerArm, {-95, 30, 0}},
                                     {Joint::RightLowerArm, {-95, -30, 0}},
                                     {Joint::Spine, {bow, 0, 0}},
                                     {Joint::Head, {bow * 1.5f, 0, 0}}});
        return angles;
    };
    // Shared by both kneeling poses and tied to their leg angles: a thigh at -5 and a knee at 95
    // add up to 90, a shin lying level behind the knee. If the thighs change, this has to change
    // too, or the knees float or sink.
    const float kneelDrop = -0.4f;
    poses.push_back({PoseName::Pray,
                     "pray",
                     2.4f,
                     true,
                     0,
                     {{0, {0, kneelDrop, 0}, praying(6)},
                      {0.5f, {0, kneelDrop, 0}, praying(16)},
                      {1, {0, kneelDrop, 0}, praying(6)}}});
    // A hostage on her knees with her hands behind her head.
    std::vector<JointAngle> captive = kneeling;
    // The upper arms are lifted out to 150 degrees and the elbows folded by 135, which brings the
    // hands back to the head. The legs come from the kneeling list, so only joints it does not
    // name are added.
    captive.insert(captive.end(), {{Joint::LeftUpperArm, {-20, 0, -150}},
                                   {Joint::RightUpperArm, {-20, 0, 150}},
                                   {Joint::LeftLowerArm, {-135, 0, 0}},
                                   {Joint::RightLowerArm, {-135, 0, 0}},
                                   {Joint::Head, {15, 0, 0}}});
    poses.push_back({PoseName::Kneel, "victim", 1.0f, false, 0, {{0, {0, kneelDrop, 0}, captive}}});
    // Hand over hand up a rope, the knees drawn up in turn.
    poses.push_back({PoseName::Climb, "rope_climb", 1.2f, true, 0,
                     stepCycle({0,
                                {},
                                {{Joint::LeftUpperArm, {-170, 0, 8}},
                                 {Joint::LeftLowerArm, {-10, 0, 0}},
                                 {Joint::RightUpperArm, {-140, 0, -8}},
                                 {Joint::RightLowerArm, {-60, 0, 0}},
                                 {Joint::LeftUpperLeg, {-50, 0, 0}},
                                 {Joint::LeftLowerLeg, {70, 0, 0}},
                                 {Joint::RightUpperLeg, {-15, 0, 0}},
                                 {Joint::RightLowerLeg, {30, 0, 0}}}},
                               {0.25f,
                                {},
                                {{Joint::LeftUpperArm, {-155, 0, 8}},
                                 {Joint::LeftLowerArm, {-35, 0, 0}},
                                 {Joint::RightUpperArm, {-155, 0, -8}},
                                 {Joint::RightLowerArm, {-35, 0, 0}},
                                 {Joint::LeftUpperLeg, {-32, 0, 0}},
                                 {Joint::LeftLowerLeg, {50, 0, 0}},
                                 {Joint::RightUpperLeg, {-32, 0, 0}},
                                 {Joint::RightLowerLeg, {50, 0, 0}}}})});
    // A jog with a box held out in front in both hands.
    {
        // A copy for the same reason as the rifle run, and it too needs the run to be in the list
        // already.
        PoseClip jog = keyPose(poses, PoseName::Run);
        jog.name = PoseName::CarryJog;
        jog.label = "box_jog";
        // With the stride below, 2.4 units in 0.8 seconds, the jog goes at 3 units a second,
        // between the walk's 1.4 and the run's 4.5.
        jog.seconds = 0.8f;
        jog.stride = 2.4f;
        for (Keyframe& key : jog.keys) {
            // The spine goes along with the arms, since the run's forward lean and its twist from
            // side to side would swing the box about.
            std::erase_if(key.angles, [](const JointAngle& a) {
                return a.joint == Joint::LeftUpperArm || a.joint == Joint::LeftLowerArm ||
                       a.joint == Joint::RightUpperArm || a.joint == Joint::RightLowerArm || a.joint == Joint::Spine;
            });
            // Only leg angles are left at this point, and they shrink to 70 percent: a thigh at
            // -30 becomes -21 and a knee at 100 becomes 70. This must come before the carrying
            // arms are added, or their -45 would shrink to -31.5 as well.
            for (JointAngle& a : key.angles) a.euler.x *= 0.7f;
            // The bounce shrinks with the steps, so the rise of 0.03 as the legs pass becomes
            // 0.018.
            key.hipsOffset *= 0.6f;
            // The same arms in every key hold the box still against the body, and the spine leans
            // back by 4 degrees against its weight.
            key.angles.insert(key.angles.end(), {{Joint::LeftUpperArm, {-45, 0, 12}},
                                                 {Joint::LeftLowerArm, {-50, 0, 0}},
                                                 {Joint::RightUpperArm, {-45, 0, -12}},
                                                 {Joint::RightLowerArm, {-50, 0, 0}},
                                                 {Joint::Spine, {-4, 0, 0}}});
        }
        poses.push_back(std::move(jog));
    }
    // The hand goes to the hip for the gun and comes up into the aim.
    poses.push_back({PoseName::DrawPistol,
                     "draw_gun",
                     0.9f,
                     false,
                     0,
                     {{0, {}, {}},
                      {0.35f,
                       {},
                       {{Joint::RightUpperArm, {15, 0, 14}},
                        {Joint::RightLowerArm, {-50, 0, 0}},
                        {Joint::RightHand, {0, 0, 20}},
                        {Joint::Head, {6, 0, 0}}}},
                      {1, {}, pistolAim}}});
    // Struck from behind: the knees fold, the body pitches forward and lands face down, head to one side.
    poses.push_back({PoseName::FallForward,
                     "Die",
                     1.2f,
                     false,
                     0,
                     {{0, {}, {}},
                      {0.35f,
                       {0, -0.3f, 0.05f},
                       {{Joint::LeftUpperLeg, {-45, 0, 0}},
                        {Joint::RightUpperLeg, {-20, 0, 0}},
                        {Joint::LeftLowerLeg, {80, 0, 0}},
                        {Joint::RightLowerLeg, {50, 0, 0}},
                        {Joint::Spine, {30, 0, 0}},
                        {Joint::Head, {-10, 0, 0}},
                        {Joint::LeftUpperArm, {-40, 0, -20}},
                        {Joint::RightUpperArm, {-40, 0, 20}}}},
                      {1,
                       {0, -0.8f, 0.4f},
                       {{Joint::Hips, {86, 0, 0}},
                        {Joint::LeftUpperLeg, {6, 0, -8}},
                        {Joint::RightUpperLeg, {0, 0, 10}},
                        {Joint::LeftLowerLeg, {20, 0, 0}},
                        {Joint::RightLowerLeg, {60, 0, 0}},
                        {Joint::RightFoot, {30, 0, 0}},
                        {Joint::Spine, {2, 0, 0}},
                        {Joint::Head, {-30, 70, 0}},
                        {Joint::LeftUpperArm, {-150, 0, -30}},
                        {Joint::RightUpperArm, {5, 0, 55}},
                        {Joint::LeftLowerArm, {-20, 0, 0}},
                        {Joint::RightLowerArm, {-5, 0, 0}}}}}});
    // The gunmen's rifles point where they aim, or down and ahead at the ready.
    for (PoseClip& pose : poses) {
        // This pass has to come after every pose is in the list and every cycle is mirrored. A
        // wrist solved in a half cycle would be handed to the left hand by the mirror.
        const bool aiming = pose.name == PoseName::AimRifle;
        // Other poses keep the wrist they were written with, such as the hand turned to the ear in
        // the phone pose.
        if (!aiming && pose.name != PoseName::RifleRun && pose.name != PoseName::RifleReady) continue;
        // Each key is solved on its own because the spine and arm differ between keys, while the
        // muzzle should point the same way in all of them. The aim drops 0.04 for each unit ahead,
        // about 2 degrees; the ready direction goes 0.35 to the left and 0.55 down for each unit
        // ahead.
        for (Keyframe& key : pose.keys) pointRightHand(key, aiming ? Vec3{0, -0.04f, 1} : Vec3{-0.35f, -0.55f, 1});
    }
    return poses;
}

}  // namespace

// The reference stays valid for the rest of the program, as the table is constant and never grows
// after it is built. A name without an entry throws std::out_of_range.
const PoseClip& keyPose(PoseName name) {
    // Built on the first call, and the language makes other threads wait until it is done. If
    // building throws, nothing is kept and the next call tries again.
    static const std::vector<PoseClip> poses = makePoses();
    return keyPose(poses, name);
}

// The angles of a person standing at ease: arms 7 degrees out from the body, elbows bent by 8,
// everything else straight. Left and right must stay reflections of each other, because mirror()
// passes over joints that a key leaves out and so relies on rest meaning the same on both sides.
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
