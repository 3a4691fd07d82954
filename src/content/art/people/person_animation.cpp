/*
 * Turns key poses into animation clips, and a priority table of states into one animator
 * controller per build. `personController` builds both controllers on its first call, taking clips
 * from the `poseClip` cache, and `spawnAnimatedPerson` hangs the matching one on a new person.
 * `applyPose` skips clips and controllers and writes a pose straight into a model's parts, which
 * is how `deadBodyModel` gets its stance. Both routes resolve joint angles through `angleIn`, so a
 * joint that a key leaves out falls back to its rest pose either way.
 */
#include "content/art/people/person_animation.h"

#include <map>
#include <mutex>
#include <utility>

#include "content/art/people/joint_path.h"

namespace vx::art {

using joints::Joint;

namespace {

/// Where a key has a joint: its own angle, else the rest pose.
Vec3 angleIn(const Keyframe& key, Joint joint) {
    // If a key lists a joint twice, the first entry wins.
    for (const JointAngle& angle : key.angles) {
        if (angle.joint == joint) return angle.euler;
    }
    return restEuler(joint);
}

ClipPtr makeClip(const PoseClip& pose, Build build) {
    auto clip =
        std::make_shared<Clip>(std::string(pose.label), Seconds(pose.seconds), pose.loops ? Wrap::Loop : Wrap::Once);
    const Vec3 hips = restPosition(build, Joint::Hips);
    std::vector<vx::Keyframe<Vec3>> place;
    // Key times are fractions of the clip's length: a key at 0.5 in a 2 second pose lands at 1
    // second. Hip offsets are added to the build's own rest position, so one pose serves both
    // builds.
    for (const Keyframe& key : pose.keys) place.push_back({key.time * pose.seconds, hips + key.hipsOffset});
    clip->position(joints::jointPath(Joint::Hips), place);
    // Every joint gets a rotation track, even one that no key mentions; that one is held at its
    // rest angles.
    for (int i = 0; i < joints::count; ++i) {
        const auto joint = static_cast<Joint>(i);
        std::vector<vx::Keyframe<Vec3>> turns;
        for (const Keyframe& key : pose.keys) turns.push_back({key.time * pose.seconds, angleIn(key, joint)});
        clip->rotation(joints::jointPath(joint), turns);
    }
    return clip;
}

/// One state of the controller and the bools that lead into it; the order of `stateTable` is the order of priority.
struct StateRow {
    std::string_view state;
    PoseName pose;
    // Any one of these is enough to enter the state, but all must be clear before a lower state or
    // the resting state can follow.
    std::vector<std::string_view> entries;
    bool lasts = false;  ///< never left for a state lower in the list, even once its bools are cleared
    // Seconds taken to blend into this state, whichever state is being left.
    float blend = 0.25f;
};

const std::vector<StateRow>& stateTable() {
    namespace p = person_parameters;
    static const std::vector<StateRow> rows{
        {"Death", PoseName::FallDead, {p::death}, true, 0.12f},
        {"Die", PoseName::FallForward, {p::die}, true, 0.12f},
        {"Boom", PoseName::Detonate, {p::boom}},
        {"Hands Up", PoseName::HandsUp, {p::handsUp}, false, 0.3f},
        {"Victim", PoseName::Kneel, {p::victim}, false, 0.4f},
        {"Pray", PoseName::Pray, {p::pray}, false, 0.4f},
        {"Drunk", PoseName::Stagger, {p::drunk}, false, 0.3f},
        {"Fire", PoseName::AimRifle, {p::fire, p::firingRifle}, false, 0.2f},
        {"Shoot", PoseName::AimPistol, {p::shoot, p::aim, p::villain}, false, 0.2f},
        {"Draw Gun", PoseName::DrawPistol, {p::drawGun}},
        {"Entering Car", PoseName::EnterCar, {p::enteringCar}},
        {"Rope Climb", PoseName::Climb, {p::ropeClimb}},
        {"Run", PoseName::Run, {p::run, p::fleeing, p::hostageRun}},
        {"Rifle Run", PoseName::RifleRun, {p::rifleRun}},
        {"Turn Run", PoseName::Run, {p::turnRun}, true, 0.35f},
        {"Box Jog", PoseName::CarryJog, {p::boxJog}},
        {"Laptop Close", PoseName::CloseLaptop, {p::laptopClose}},
        {"Pick", PoseName::Pick, {p::pick}},
        {"Crouch Walk", PoseName::CrouchWalk, {p::crouchWalk}, false, 0.35f},
        {"Stand", PoseName::Idle, {p::idle}},
        {"Walk", PoseName::Walk, {p::walk, p::walkLower}},
        {"Nervous", PoseName::Nervous, {p::nervous}},
        {"Talking", PoseName::Talk, {p::talking, p::talk}},
        {"Phone", PoseName::Phone, {p::phoneTalk}},
        {"Weapon Ready", PoseName::RifleReady, {p::weaponReady}},
        {"Sit", PoseName::Sit, {p::sit}, false, 0.4f},
    };
    return rows;
}

constexpr std::string_view restingState = "Move";

ControllerPtr makeController(Build build) {
    namespace p = person_parameters;
    auto controller = std::make_shared<AnimatorController>();
    const auto& rows = stateTable();
    for (const StateRow& row : rows) {
        for (const std::string_view entry : row.entries) {
            // The one entry declared as a trigger; its state is marked as lasting, so no exit
            // waits for it to clear.
            if (entry == p::turnRun) {
                controller->trigger(entry);
            } else {
                controller->flag(entry);
            }
        }
    }
    controller->number(p::speed);
    controller
        ->blend(restingState, p::speed,
                {{poseClip(PoseName::Idle, build), 0},
                 {poseClip(PoseName::Walk, build), walkSpeed},
                 {poseClip(PoseName::Run, build), runSpeed}})
        .matchGroundSpeed();
    // All states are added first, since the transitions below run both up and down the table.
    for (const StateRow& row : rows) controller->state(row.state, poseClip(row.pose, build));

    // From every state, the first that may take over: any higher one whose bool is set, then, once its own bools are
    // all clear, any lower one whose bool is set, then the resting state.
    const auto leave = [&](std::string_view from, std::ptrdiff_t rank) {
        const auto allClear = [&](Transition& move) {
            if (rank < 0) return;
            for (const std::string_view own : rows[static_cast<std::size_t>(rank)].entries) {
                if (own != p::turnRun) move.whenNot(own);
            }
        };
        const bool lasts = rank >= 0 && rows[static_cast<std::size_t>(rank)].lasts;
        for (std::ptrdiff_t other = 0; other < std::ssize(rows); ++other) {
            // No state leads to itself, so a bool that stays set does not restart its own state.
            if (other == rank) continue;
            const bool higher = rank < 0 || other < rank;
            if (!higher && lasts) continue;
            const StateRow& to = rows[static_cast<std::size_t>(other)];
            for (const std::string_view entry : to.entries) {
                // One transition per bool makes the bools alternatives, while `allClear` adds
                // conditions to the same transition that must hold together. Leaving "Run" for
                // "Walk" thus needs `walk` or `walkLower` set and `run`, `fleeing` and
                // `hostageRun` all clear.
                Transition& move = controller->transition(from, to.state).when(entry).blend(Seconds(to.blend));
                if (!higher) allClear(move);
            }
        }
        // A lasting state gets no way back to rest: "Die" can only give way to "Death", and
        // "Death", at the top, has no exit at all.
        if (rank >= 0 && !lasts) {
            Transition& back = controller->transition(from, restingState).blend(0.3s);
            allClear(back);
        }
    };
    leave(restingState, -1);
    for (std::ptrdiff_t rank = 0; rank < std::ssize(rows); ++rank) {
        leave(rows[static_cast<std::size_t>(rank)].state, rank);
    }
    return controller;
}

}  // namespace

ClipPtr poseClip(PoseName name, Build build) {
    static std::mutex guard;
    static std::map<std::pair<PoseName, Build>, ClipPtr> clips;
    // Held while a missing clip is built too, so each pose and build pair is made once and then
    // shared. `makeClip` must not call back into `poseClip`, as this mutex cannot be locked twice
    // by one thread.
    const std::lock_guard lock(guard);
    ClipPtr& slot = clips[{name, build}];
    if (!slot) slot = makeClip(keyPose(name), build);
    return slot;
}

// Poses the model as it stands at `share` of the clip, clamped to 0 to 1. The pose needs at least
// one key.
void applyPose(Part& model, Build build, PoseName name, float share) {
    const PoseClip& pose = keyPose(name);
    share = clamp01(share);
    std::size_t next = 0;
    while (next + 1 < pose.keys.size() && pose.keys[next].time < share) ++next;
    // With keys at 0, 0.5 and 1, a share of 0.75 stops at the third key, so `before` is the second
    // and `t` is 0.5. At share 0 both are the first key, the span is zero and `t` becomes 1, which
    // avoids dividing by zero.
    const Keyframe& after = pose.keys[next];
    const Keyframe& before = pose.keys[next > 0 ? next - 1 : 0];
    const float span = after.time - before.time;
    const float t = span > 0 ? clamp01((share - before.time) / span) : 1.0f;
    for (int i = 0; i < joints::count; ++i) {
        const auto joint = static_cast<Joint>(i);
        Part* part = model.find(joints::name(joint));
        if (!part) continue;
        // Angles are mixed component by component, so a turn follows the numbers in the keys and
        // not the shortest way round.
        part->euler = glm::mix(angleIn(before, joint), angleIn(after, joint), t);
        // Only the hips are moved; other joints keep their positions and just turn.
        if (joint == Joint::Hips) {
            part->position = restPosition(build, joint) + glm::mix(before.hipsOffset, after.hipsOffset, t);
        }
    }
}

Part deadBodyModel(const PersonLook& look) {
    Part model = personModel(look);
    applyPose(model, look.build, PoseName::FallDead, 1);
    model.name = "Dead Body";
    return model;
}

ControllerPtr personController(Build build) {
    // Shared by every person of a build, so a change to a controller would reach all of them.
    static const ControllerPtr controllers[] = {makeController(Build::Man), makeController(Build::Woman)};
    return controllers[build == Build::Woman ? 1 : 0];
}

Object& spawnAnimatedPerson(Object& parent, const PersonLook& look, std::string_view name) {
    Object& person = spawnPerson(parent, look, name);
    person.add<Animator>().controller = personController(look.build);
    return person;
}

}  // namespace vx::art
