/*
 * Lists the game's sounds in one constant table, pairing a display name with a function that makes
 * the sound and a flag for loops. Building the table synthesizes nothing: a sound is made only
 * when its `make` is called. The table is kept by hand, so a new sound, rifle, surface or footstep
 * variant appears in it only once a row is added.
 */
#include "content/art/sounds/sounds.h"

#include <array>

namespace vx::sounds {

std::span<const Entry> all() {
    // `make` is a plain function pointer without parameters, so functions that take an argument
    // are wrapped in lambdas that capture nothing, while the others are named directly. The
    // array's size follows from its rows.
    static constexpr std::array entries{
        Entry{"rifle shot 0", [] { return rifleShot(0); }, false},
        Entry{"rifle shot 1", [] { return rifleShot(1); }, false},
        Entry{"rifle shot 2", [] { return rifleShot(2); }, false},
        Entry{"rifle shot 3", [] { return rifleShot(3); }, false},
        Entry{"rifle shot 4", [] { return rifleShot(4); }, false},
        Entry{"suppressed shot", suppressedShot, false},
        Entry{"bolt open", boltOpen, false},
        Entry{"bolt close", boltClose, false},
        Entry{"reload out", reloadOut, false},
        Entry{"reload in", reloadIn, false},
        Entry{"zoom tick", zoomTick, false},
        Entry{"flesh hit", [] { return bulletHit(Surface::Flesh); }, false},
        Entry{"wall hit", [] { return bulletHit(Surface::Wall); }, false},
        Entry{"metal hit", [] { return bulletHit(Surface::Metal); }, false},
        Entry{"glass hit", [] { return bulletHit(Surface::Glass); }, false},
        Entry{"bullet whoosh", bulletWhoosh, true},
        Entry{"heartbeat", heartbeat, true},
        Entry{"pistol shot", pistolShot, false},
        Entry{"siren", siren, true},
        Entry{"explosion", explosion, false},
        Entry{"helicopter", helicopter, true},
        Entry{"car engine", carEngine, true},
        Entry{"car horn", carHorn, false},
        Entry{"dog bark", dogBark, false},
        Entry{"footstep 0", [] { return footstep(0); }, false},
        Entry{"footstep 1", [] { return footstep(1); }, false},
        Entry{"footstep 2", [] { return footstep(2); }, false},
        Entry{"footstep 3", [] { return footstep(3); }, false},
        Entry{"crowd scream", crowdScream, false},
        Entry{"city air", cityAir, true},
        Entry{"click", [] { return click(Click::Press); }, false},
        Entry{"back", [] { return click(Click::Back); }, false},
        Entry{"error", [] { return click(Click::Error); }, false},
        Entry{"coins", coins, false},
        Entry{"fanfare", fanfare, false},
        Entry{"typewriter tick", typewriterTick, false},
        Entry{"menu theme", menuTheme, true},
    };
    // The span only points at the array, which is static and so outlives the call.
    return entries;
}

}  // namespace vx::sounds
