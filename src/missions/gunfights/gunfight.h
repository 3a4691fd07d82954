#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace vx {

class EnemyCounter;
class GameStat;

/// What every gunfight mission shares: the player's health, its bar on the HUD, and the crack across the screen
/// once the gunmen have hurt the player badly. Nothing is really shot at the player; the health is arithmetic.
///
/// At time scale 0 (paused, or covered by an advertisement) a gunfight neither lowers the health nor schedules a step,
/// although its per-frame handler still runs: otherwise a player could die of pausing.
class Gunfight : public Component {
public:
    float PlayerHealth = 100;  ///< lowered by the gunmen, never raised
    Ref<Object> PowerOuter;    ///< the health bar, shown while the scope is in
    Ref<Object> PowerInner;    ///< its fill image

protected:
    /// Takes the bar from the mission controller on "GameManager".
    void takeBar();
    void showBar(bool shown);
    void setFill(float fullBar);
    void showCrack(bool shown = true);

    /// Game time stands still, so nothing may hurt the player or be scheduled.
    bool still() const;
    /// The street drain holds while a pause panel is open or the player's bullet flies.
    bool drainHeld() const;

    /// A gunman opens fire: turns to `marker` (if it exists), raises `pose`, and swaps the rifle as carried for the
    /// rifle as aimed. A dead gunman does nothing.
    static void openFire(const Ref<Object>& gunman, std::string_view pose, const Ref<Object>& marker,
                         const Ref<Object>& carried, const Ref<Object>& aimed);
    /// The rifle in hand is zoomed.
    static bool zoomed();

    GameStat& controller() const;
    EnemyCounter& enemies() const;
};

}  // namespace vx
