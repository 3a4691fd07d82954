#pragma once

#include <string>
#include <vector>

#include "content/scenes/city/city_map.h"
#include "platform/render/mesh.h"

namespace vx {
class Object;
class World;
}  // namespace vx

namespace vx::city {

/// The whole city worked out before anything is made: a few merged meshes (one for each block with its streets, the
/// special grounds, the skyline and the ground), the solid boxes that shots and people meet, and the street lamps.
struct CityPlan {
    struct Chunk {
        std::string name;
        MeshPtr mesh;
        bool castsShadows = true;
    };
    std::vector<Chunk> chunks;
    std::vector<Bounds> solids;  ///< buildings, walls, towers and the ground, axis-aligned
    /// A box turned about the vertical: the nests' ledges, which face wherever their nests look.
    struct TurnedSolid {
        Vec3 centre;
        Vec3 size;
        float heading;  ///< degrees about +Y
    };
    std::vector<TurnedSolid> ledges;
    std::vector<Vec3> lamps;       ///< the bulb of every street lamp
    std::vector<Rect> openGround;  ///< park, squares and yards, in X and Z: walkers may cross them freely

    int triangles() const;
    /// True when the segment between two points passes through no solid.
    bool clear(Vec3 from, Vec3 to) const;
    /// True when the point stands on a street's carriageway or pavement, or on open ground.
    bool walkable(Vec3 point) const;
};

/// The same plan every time: the layout is fixed, and every choice in it comes from a fixed seed.
CityPlan planCity();

/// True when the point lies on a carriageway, kerb to kerb.
bool onCarriageway(Vec3 point);

/// Puts the city up under a root object named "City": static meshes that the renderer merges and keeps the shadows
/// of, and a lamp on every street lamp that lights its pool by night. Sky and sun are the scene's; the city reads well
/// by day and by night (`Environment::night()` lights its windows, signs and shop windows).
Object& buildCity(World& world, const CityPlan& plan);
Object& buildCity(World& world);

}  // namespace vx::city
