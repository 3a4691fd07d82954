#pragma once

namespace vx {

class World;

namespace showroom {

/// "Showroom": the stand-alone behaviours side by side on one floor, a wandering crowd kept up by a spawner, a
/// turntable of pieces with its buttons, a marker walking home to a base, and a gun that fires every second.
void buildShowroom(World& world);

}  // namespace showroom
}  // namespace vx
