#pragma once

#include <string_view>

/// The tags by which scripts find objects and tell them apart.
namespace vx::tags {

// What a shot can hit
inline constexpr std::string_view targetHead = "Head";
inline constexpr std::string_view targetBody = "floor";
inline constexpr std::string_view innocent = "floor1";
inline constexpr std::string_view criminalBody = "Criminal";
inline constexpr std::string_view criminalHead = "Head1";
inline constexpr std::string_view building = "Building";

// The player
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view playerCube = "PlayerCube";  ///< the point that gunmen aim at
inline constexpr std::string_view aimMarker = "love";
inline constexpr std::string_view bullet = "Bullet";
inline constexpr std::string_view gunUsed = "gun_used";
inline constexpr std::string_view gunUsed2 = "gun_used2";
inline constexpr std::string_view scope = "HalvikScope";
inline constexpr std::string_view playerCube2 = "PlayerCube2";  ///< a second aim point, for gunmen on the other side

// Menus
inline constexpr std::string_view missionText = "mission_text";
inline constexpr std::string_view menuGun = "GUN";  ///< the carousel's rifle, which the camera returns to
inline constexpr std::string_view muzzleTarget = "HalvikMuzzle";
inline constexpr std::string_view magazineTarget = "HalvikMagazine";
inline constexpr std::string_view ammoTarget = "HalvikAmmo";

// Second campaign
inline constexpr std::string_view civilEnemy = "civil_enemy";

// Soldier levels
inline constexpr std::string_view enemy = "Enemy";  ///< a soldier
inline constexpr std::string_view civilian = "Civilian";
inline constexpr std::string_view hit = "Hit";              ///< the point on the player that soldiers aim at
inline constexpr std::string_view terrorist = "Terrorist";  ///< what the second kind of soldier hunts
inline constexpr std::string_view walkPoint = "WalkPoint";  ///< a patrol point's trigger
inline constexpr std::string_view running = "Running";      ///< a flee point's trigger
inline constexpr std::string_view base = "Base";
inline constexpr std::string_view objectOfInterest = "ObjectOfInterest";

}  // namespace vx::tags
