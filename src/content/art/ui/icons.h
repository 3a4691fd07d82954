#pragma once

#include <cstdint>

#include "platform/render/texture.h"

namespace vx::icons {

/// The drawn icons of the menus and the HUD. Most are white, to be tinted; the coin, star and heart carry colour.
enum class Icon : std::uint8_t {
    Coin,
    Lock,
    Star,
    Gear,
    Pause,
    Play,
    Home,
    Restart,
    Sound,
    Music,
    Scope,
    Bullet,
    Crosshair,
    Skull,
    Heart,
    Clock,
    Video,
    Count
};

/// `icon` drawn `size` pixels square.
Image draw(Icon icon, int size);
/// The same as a texture, drawn once for each size and kept for the run.
const TexturePtr& texture(Icon icon, int size = 128);

}  // namespace vx::icons
