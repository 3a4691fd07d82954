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
/// under the fore-end.
Part holdingHands(int rifle, Color skin, Color sleeve);

}  // namespace vx::art
