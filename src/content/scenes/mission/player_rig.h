#pragma once

#include <array>

#include "content/art/rifles/rifle.h"
#include "platform/scene/object.h"

namespace vx {

class Camera;
class Gun;
class GunHanddle;
class FirstPersonController;
class FPSInputController;

namespace stage {

/// The layer that only the rifle's own camera sees, so that the rifle never sinks into a wall.
inline constexpr std::uint8_t rifleLayer = 1;

/// The player on the rooftop: the eye, the rifle's view with the five rifles, and the point that gunmen aim at.
struct PlayerRig {
    Object* root = nullptr;     ///< tagged "Player"
    Camera* eye = nullptr;      ///< "FPSCamera"
    Object* gunView = nullptr;  ///< "GunView": the camera that draws the rifle in hand
    std::array<Gun*, art::rifleCount> rifles{};
    std::array<Object*, art::rifleCount> models{};  ///< tagged "gun_used2", or "gun_used" for the third
    GunHanddle* handle = nullptr;
    FirstPersonController* motor = nullptr;
    FPSInputController* input = nullptr;
    Object* aimMarker = nullptr;  ///< tagged "love"
    /// The view's extras that the pause menu and the first second switch off; the eye itself stays, so that the
    /// city shows behind the pause menu.
    Object* actionView = nullptr;
    /// Rifle 0's attachment variants by level, for the upgrades to switch.
    std::vector<Ref<Object>> scopes, muzzles, magazines;
};

/// Puts up the player. The rifles' links to the HUD are set by the caller, who builds the HUD after.
PlayerRig buildPlayer(World& world);

}  // namespace stage
}  // namespace vx
