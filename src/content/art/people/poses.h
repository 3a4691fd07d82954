#pragma once

#include <string_view>
#include <vector>

#include "content/art/people/joints.h"
#include "platform/base/math.h"

namespace vx::art {

/// The turn of one joint in its parent's frame, in degrees applied Z, X, Y. Positive X swings a limb that hangs down
/// backwards (so a raised thigh is negative) and tips the head forward; positive Z swings a hanging limb towards +X.
struct JointAngle {
    joints::Joint joint;
    Vec3 euler;
};

/// A moment of a pose: the joints it moves (the others keep their rest pose) and how far the hips drop or lean.
struct Keyframe {
    float time;  ///< as a fraction of the clip, from 0 to 1
    Vec3 hipsOffset;
    std::vector<JointAngle> angles;
};

enum class PoseName {
    Idle,
    Walk,
    Run,
    Sit,
    Talk,
    Phone,
    HandsUp,
    AimPistol,
    AimRifle,
    Crouch,
    Nervous,
    FallDead,
    CrouchWalk,
    RifleRun,
    Stagger,
    Pick,
    EnterCar,
    CloseLaptop,
    RifleReady,
    Detonate,
    Pray,
    Kneel,
    Climb,
    CarryJog,
    DrawPistol,
    FallForward,
    Count
};

/// The key poses and cycles that the animation clips are made from. Cycles loop with their first key repeated at the
/// end, and take the left leg forward first; the feet of the cycles that move cover `stride` metres a pass, so that
/// the walk goes at 1.4 m/s and the run at 4.5 m/s when played at their own pace.
struct PoseClip {
    PoseName name;
    std::string_view label;  ///< matches the animator's state name
    float seconds;           ///< one pass
    bool loops;
    float stride;  ///< metres covered in one pass, for cycles that move

    /// Metres a second at the clip's own pace.
    float groundSpeed() const { return stride / seconds; }
    std::vector<Keyframe> keys;
};

const PoseClip& keyPose(PoseName name);

/// The angles of the rest pose: standing, arms hanging a little away from the body.
Vec3 restEuler(joints::Joint joint);

}  // namespace vx::art
