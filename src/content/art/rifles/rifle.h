#pragma once

#include "content/art/model.h"

namespace vx::art {

inline constexpr int rifleCount = 5;
inline constexpr int attachmentLevels = 4;

/// The attachment levels fitted, each from 0 to 3.
struct Loadout {
    int scope = 0;
    int muzzle = 0;      ///< 0 a plain crown, 1 and 2 brakes, 3 a suppressor
    int magazine = 0;    ///< larger with each level
    int ammunition = 0;  ///< the colour of the rounds' tips
};

/// The swappable and moving parts of a rifle, each a child of its root by this name.
namespace rifle_parts {
inline constexpr std::string_view scope = "Scope";
inline constexpr std::string_view muzzle = "Muzzle";
inline constexpr std::string_view magazine = "Magazine";  ///< slides down and out to reload
inline constexpr std::string_view rounds = "Rounds";      ///< under the magazine
inline constexpr std::string_view bolt = "Bolt";          ///< turns up and pulls back
inline constexpr std::string_view trigger = "Trigger";
inline constexpr std::string_view muzzlePoint = "MuzzlePoint";  ///< where the flash and the bullet start
}  // namespace rifle_parts

/// Rifle 0 a wooden hunting rifle, 1 a heavy bull-pup anti-materiel rifle, 2 a tactical black rifle, 3 a battle rifle
/// with a wooden stock, 4 a long self-loading rifle. The barrel points along +Z from the grip at the origin, in metres.
Part rifleModel(int rifle, const Loadout& loadout);

/// One attachment for a rifle, placed where it fits that rifle, to swap for the part of the same name.
Part scopeModel(int rifle, int level);
Part muzzleModel(int rifle, int level);
Part magazineModel(int rifle, int level, int ammunition);

/// The player's forearms and hands holding the rifle, in the rifle's frame: the right hand on the grip, the left
/// under the fore-end, each in a sleeve with its cuff.
Part holdingHands(int rifle, Color skin, Color sleeve);

/// Where a held rifle's grip sits in the first-person view's frame, in metres and degrees, seen through a camera of
/// `heldFieldOfView`: at the bottom right, as a finished shooter holds it.
struct HeldPlace {
    Vec3 position;
    Vec3 euler;
};
HeldPlace heldPlace(int rifle);
inline constexpr float heldFieldOfView = 50;

}  // namespace vx::art

namespace vx {
class Clip;
class Object;
}  // namespace vx

namespace vx::art {

/// The clips of a rifle model, by the names the game plays them by. Each keys the model's root (which should sit at
/// its holder's origin) and the parts it moves, so that any one cross-fades into any other.
namespace rifle_clips {
inline constexpr std::string_view idle = "Idle";      ///< a slow sway of the held rifle; loops, and plays first
inline constexpr std::string_view bolt = "Bolt";      ///< the bolt handle up, back, forward and down; raises "Eject"
inline constexpr std::string_view reload = "Reload";  ///< the magazine drops out and a full one goes in
inline constexpr std::string_view raise = "StartGunAnimation";  ///< the rifle comes up into view
inline constexpr std::string_view recoil = "Recoil";            ///< the kick of a shot
/// The event in the bolt's clip when the spent case leaves the action.
inline constexpr std::string_view eject = "Eject";
}  // namespace rifle_clips

std::shared_ptr<const Clip> rifleClip(int rifle, std::string_view name);

/// Gives a spawned rifle model its `Animation` with every clip of `rifle_clips`.
void addRifleAnimation(Object& rifleRoot, int rifle);

}  // namespace vx::art
