#pragma once

#include <span>
#include <string_view>

#include "platform/audio/sound.h"

/// Every sound of the game, made by our own code. Each call makes its sound once and hands out copies after that,
/// which share the samples. The loops (marked so) run seamlessly into themselves and are meant for sources that loop.
namespace vx::sounds {

enum class Surface : std::uint8_t { Flesh, Wall, Metal, Glass };
enum class Click : std::uint8_t { Press, Back, Error };

// The rifle

/// 0 is the lightest rifle's sharp crack, 4 the heaviest one's boom; each carries its echo across the city.
Sound rifleShot(int rifle);
/// The muzzle attachment's muffled shot.
Sound suppressedShot();
Sound boltOpen();
Sound boltClose();
Sound reloadOut();  ///< the empty magazine comes out
Sound reloadIn();   ///< the full one goes in
Sound zoomTick();
Sound bulletHit(Surface surface);
/// The bullet's flight in slow motion. A loop.
Sound bulletWhoosh();
/// Under the bullet camera. A loop.
Sound heartbeat();

// The city

Sound pistolShot();
/// A loop.
Sound siren();
Sound explosion();
/// A loop.
Sound helicopter();
/// A loop.
Sound carEngine();
Sound carHorn();
Sound dogBark();
/// Four steps that differ a little, 0 to 3.
Sound footstep(int variant);
Sound crowdScream();
/// Distant traffic, wind and birds. A loop.
Sound cityAir();

// The interface

Sound click(Click kind);
Sound coins();
Sound fanfare();
Sound typewriterTick();
/// The menu's music, 40 seconds in D minor. A loop; it takes a little longer to make than the others, once.
Sound menuTheme();

/// Every sound above, for looking through them all.
struct Entry {
    std::string_view name;
    Sound (*make)();
    bool loops;
};
std::span<const Entry> all();

}  // namespace vx::sounds
