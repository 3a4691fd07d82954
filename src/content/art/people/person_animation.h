#pragma once

#include <string_view>

#include "content/art/people/person.h"
#include "content/art/people/poses.h"
#include "platform/animation/animator.h"

namespace vx::art {

/// The parameters of a person's animator, as the game's scripts set them. Every one is a bool that holds its pose
/// or cycle while true, except `speed` (a number) and `turnRun` (a trigger). Where several are true at once the one
/// higher in this list wins: the dead stay dead, a raised weapon beats a run, a run beats an errand.
namespace person_parameters {
inline constexpr std::string_view death = "Death";  ///< falls backwards and lies on its back
inline constexpr std::string_view die = "Die";      ///< collapses forwards and lies face down
inline constexpr std::string_view boom = "boom";    ///< a bomber holds the trigger up
inline constexpr std::string_view handsUp = "Hands Up";
inline constexpr std::string_view victim = "victim";  ///< a hostage kneels, hands behind the head
inline constexpr std::string_view pray = "pray";
inline constexpr std::string_view drunk = "Drunk";  ///< the stagger of the wounded
inline constexpr std::string_view fire = "Fire";    ///< a soldier fires; the state is named "Fire" too
inline constexpr std::string_view firingRifle = "Firing Rifle";
inline constexpr std::string_view shoot = "Shoot";  ///< a pistol aimed in both hands
inline constexpr std::string_view aim = "aim";
inline constexpr std::string_view villain = "villian";
inline constexpr std::string_view drawGun = "draw_gun";
inline constexpr std::string_view enteringCar = "Entering Car";
inline constexpr std::string_view ropeClimb = "rope_climb";
inline constexpr std::string_view run = "Run";  ///< the state is named "Run" too
inline constexpr std::string_view fleeing = "RunT";
inline constexpr std::string_view hostageRun = "hostage_run";
inline constexpr std::string_view rifleRun = "Rifle Run";
inline constexpr std::string_view turnRun = "turn_run_0";  ///< a trigger: turns and runs until something higher
inline constexpr std::string_view boxJog = "box_jog";
inline constexpr std::string_view laptopClose = "Laptop Close";
inline constexpr std::string_view pick = "Pick";
inline constexpr std::string_view crouchWalk = "Crouch Walk";
inline constexpr std::string_view idle = "Idle";  ///< stands still, over a walk still set
inline constexpr std::string_view walk = "Walk";
inline constexpr std::string_view walkLower = "walk";
inline constexpr std::string_view nervous = "Nervous";
inline constexpr std::string_view talking = "Talking";
inline constexpr std::string_view talk = "talk";
inline constexpr std::string_view phoneTalk = "cell_talk";
inline constexpr std::string_view weaponReady = "WeaponReady";
inline constexpr std::string_view sit = "Sit";
/// Ground speed in units a second for the resting state, which blends stand, walk and run to match it.
inline constexpr std::string_view speed = "Speed";
}  // namespace person_parameters

/// Ground speeds at which the feet of the walk and the run keep to the ground; a path mover or agent that moves a
/// walking or running person should go at these.
inline constexpr float walkSpeed = 1.4f;
inline constexpr float runSpeed = 4.5f;

/// The clip of a key pose for a build. It keys every joint, so that it blends cleanly from and into any other.
ClipPtr poseClip(PoseName name, Build build);

/// Sets the joints of a person's model to a moment of a pose, `share` of the way through it.
void applyPose(Part& model, Build build, PoseName name, float share);

/// A person lying where they fell, on their back, as a template to put in the dead person's place.
Part deadBodyModel(const PersonLook& look);

/// The people's animator: every parameter of `person_parameters`, each with its state, blended in and out.
ControllerPtr personController(Build build);

/// A person with their animator, ready for the scripts to set its parameters.
Object& spawnAnimatedPerson(Object& parent, const PersonLook& look, std::string_view name);

}  // namespace vx::art
