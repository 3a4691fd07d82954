#pragma once

namespace vx {

class World;

namespace soldier {

/// "menu": the soldier levels' title, band and level panels.
void buildSoldierMenu(World& world);
/// "main": the five arenas, the fifty soldiers, the player on foot, the HUD and the end panels.
void buildSoldierLevels(World& world);

/// Seconds to win a level in. A band's tenth level, ten soldiers, takes a steady player about two minutes.
inline constexpr int levelSeconds = 150;
inline constexpr float playerHitPoints = 100;
inline constexpr float soldierBulletDamage = 1.5f;
inline constexpr int sightRange = 24;  ///< units; farther off, a soldier fires only with its firing animation
inline constexpr float soldierHitPoints = 100;
inline constexpr float pistolDamage = 50;  ///< two hits a soldier

}  // namespace soldier
}  // namespace vx
