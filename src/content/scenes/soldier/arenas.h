#pragma once

#include <array>
#include <vector>

#include "platform/scene/object.h"

/// The five arenas of the soldier levels, one a band, far apart so that only the shown one is ever seen.
namespace vx::soldier {

inline constexpr int bandCount = 5;
inline constexpr int soldiersPerBand = 10;

/// Where the soldiers of a band stand guard and where its civilians walk, in the arena's own frame.
struct ArenaPlan {
    Vec3 origin;
    Vec3 playerStart;  ///< the player faces +Z from here
    std::array<Vec3, soldiersPerBand> posts;
    std::array<Vec3, 2> civilianWalks;
    Vec3 fleePoint;
};

/// The place of band `band`'s arena (0 to 4).
const ArenaPlan& arenaPlan(int band);

/// The ground, walls, cover and scenery of band `band`'s arena, under one root, with its sky and light.
Object& buildArena(World& world, int band);

}  // namespace vx::soldier
