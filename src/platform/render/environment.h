#pragma once

#include "platform/base/color.h"
#include "platform/scene/service.h"

namespace vx {

/// The sky, the ambient light and the haze of the world, and whether it is night. Kept across scenes; a scene sets
/// what it needs when it loads.
class Environment : public Service {
public:
    struct Look {
        Color zenith;
        Color horizon;
        Color ground;         ///< the sky below the horizon
        Color skyAmbient;     ///< light from above
        Color groundAmbient;  ///< light bounced up from the ground
        Color haze;           ///< what far things fade to, near the horizon's colour
        float hazeDistance;   ///< metres at which about two thirds of a thing's colour is haze
        float cloudCover;     ///< 0 clear to 1 overcast
        float lightScale;     ///< how much of the sun's light reaches the ground
        Color lightTint;      ///< multiplies the sun's colour
        bool night;           ///< lit windows, glowing lamps, lamp pools, stars and the moon in place of the sun
    };

    static Look day();
    static Look dusk();
    static Look night();

    Look look = day();
    /// The haze; off leaves only a faint one in the far distance, so the skyline still reads.
    bool fog = true;

    void useDay() { look = day(); }
    /// A night sky; `foggy` turns the haze on as well, else leaves it as it was.
    void useNight(bool foggy) {
        look = night();
        if (foggy) fog = true;
    }
};

inline Environment::Look Environment::day() {
    return {.zenith = rgb(0x5f95d6),
            .horizon = rgb(0xd9e4ec),
            .ground = rgb(0xb9b4a8),
            .skyAmbient = rgb(0x8fa7c4),
            .groundAmbient = rgb(0x8c7a64),
            .haze = rgb(0xd6dde2),
            .hazeDistance = 900,
            .cloudCover = 0.35f,
            .lightScale = 1,
            .lightTint = rgb(0xffffff),
            .night = false};
}

inline Environment::Look Environment::dusk() {
    return {.zenith = rgb(0x4a5f93),
            .horizon = rgb(0xf2b27c),
            .ground = rgb(0x8d6d5d),
            .skyAmbient = rgb(0x7b7fa6),
            .groundAmbient = rgb(0x8a5f4a),
            .haze = rgb(0xe7b08a),
            .hazeDistance = 700,
            .cloudCover = 0.45f,
            .lightScale = 0.9f,
            .lightTint = rgb(0xffc08a),
            .night = false};
}

inline Environment::Look Environment::night() {
    return {.zenith = rgb(0x060b1c),
            .horizon = rgb(0x26314d),
            .ground = rgb(0x15161c),
            .skyAmbient = rgb(0x2a3552),
            .groundAmbient = rgb(0x2a2420),
            .haze = rgb(0x2a3350),
            .hazeDistance = 450,
            .cloudCover = 0.2f,
            .lightScale = 0.3f,
            .lightTint = rgb(0x9fb4ff),
            .night = true};
}

}  // namespace vx
