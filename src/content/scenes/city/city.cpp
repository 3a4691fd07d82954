/*
 * Lays out a city on a grid of street lines and then turns that layout into scene objects.
 * planCity visits the blocks in turn; a BlockWork collects one block's mesh while adding its
 * solids, ledges, lamps and walkable ground to the shared CityPlan, and the skyline and ground
 * follow. buildCity reads the finished plan and creates renderers, colliders and lamps from it.
 * The plan's own queries for sight lines and walking use the same solids, ledges and rectangles,
 * so they agree with what is built. Random-looking choices come from pick, which makes the layout
 * the same on every run.
 */
#include "content/scenes/city/city.h"

#include <algorithm>
#include <cmath>

#include "content/art/city/city_kit.h"
#include "content/art/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/world.h"
#include "services/names/tags.h"

namespace vx::city {

namespace {

using art::city::BuildingSpec;
using art::city::Shop;

// Blocks lie between neighbouring street lines, so there is one fewer of them. Both tables below
// are sized by this: with more lines than rows given, the new entries would silently become zero,
// meaning Buildings with a height cap of 0.
constexpr int blocks = streets::count - 1;

/// A small repeatable sequence, so that the same block always gets the same buildings.
float pick(std::uint32_t seed, int salt) {
    // Unsigned arithmetic wraps in a defined way, so the result is the same on every platform. It
    // lies from 0 to 0.9999 in steps of 0.0001 and never reaches 1, which callers rely on when
    // they scale it to an index. Calls with the same seed and salt give the same number, so
    // separate decisions need separate salts.
    std::uint32_t x = seed * 747796405U + static_cast<std::uint32_t>(salt) * 2891336453U;
    x ^= x >> 16;
    x *= 2246822519U;
    x ^= x >> 13;
    return static_cast<float>(x % 10000U) / 10000.0f;
}

// From a street's centre line to the inner edge of its pavement, where the block begins. The north
// version is an X distance for streets that run along Z; the east version is a Z distance.
float northHalf(int i) { return streets::northWidth(i) * 0.5f + streets::pavement; }
float eastHalf(int j) { return streets::eastWidth(j) * 0.5f + streets::pavement; }

/// The ground of block (i, j) between the pavements, in X and Z.
Rect blockRect(int i, int j) {
    // Needs the line after i and j as well, so both must be below `blocks`. The rectangle's second
    // coordinate is Z throughout.
    const float x0 = streets::lines[i] + northHalf(i);
    const float x1 = streets::lines[i + 1] - northHalf(i + 1);
    const float z0 = streets::lines[j] + eastHalf(j);
    const float z1 = streets::lines[j + 1] - eastHalf(j + 1);
    return {{x0, z0}, {x1 - x0, z1 - z0}};
}

// Height is ignored and the edges count as inside. Places on the pavement lie outside the block's
// rectangle, so callers looking for those pass a margin.
bool inside(Rect r, Vec3 p, float margin = 0) {
    return p.x >= r.origin.x - margin && p.x <= r.end().x + margin && p.z >= r.origin.y - margin &&
           p.z <= r.end().y + margin;
}

/// What fills a block.
enum class Ground { Buildings, Prison, Helipad, Government, Park, Square, CarPark };

/// Rows from the south, columns from the west.
constexpr Ground grounds[blocks][blocks] = {
    {Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings},
    {Ground::Buildings, Ground::CarPark, Ground::Buildings, Ground::Park, Ground::Buildings, Ground::Buildings},
    {Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Square, Ground::Buildings},
    {Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings},
    {Ground::Buildings, Ground::Government, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings},
    {Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Buildings, Ground::Helipad, Ground::Prison},
};

/// The tallest that an ordinary building may be in each block, so that the nests see over them.
constexpr float heightCaps[blocks][blocks] = {
    {24, 26, 30, 30, 24, 20}, {20, 14, 18, 14, 12, 20}, {22, 24, 26, 24, 14, 16},
    {22, 24, 26, 26, 24, 22}, {20, 12, 22, 22, 16, 10}, {22, 18, 24, 30, 10, 10},
};

/// Warm walls like painted card, with a few cool ones among them.
constexpr Color wallColours[] = {rgb(0xd8b48a), rgb(0xc8704a), rgb(0xe6d2b0), rgb(0xb0583e),
                                 rgb(0xd9a96a), rgb(0x9fb0a8), rgb(0xd98a6f), rgb(0xc9b8a0),
                                 rgb(0x8fa4b8), rgb(0xe2c49a), rgb(0xb8906a), rgb(0xa8b890)};

/// A building on its lot: the lot in X and Z, which way its front faces, and what it is.
struct Lot {
    // In world X and Z, not turned with the lot; frontSize converts it to the kit's view.
    Rect area;
    float yaw;  ///< turns the kit's front (-Z) towards the street
    // pinwheel sets only the height in spec.size. The width and depth stay unset until addLot
    // takes them from the area.
    BuildingSpec spec;
    std::vector<std::pair<Shop, float>> shops;  ///< and where each stands along the kit's X, from the front's middle
    bool ledge = false;                         ///< a nest stands on its roof at `ledgeAt`
    Vec3 ledgeAt;
    float ledgeHeading = 0;
};

/// Front width and depth of a lot, as the kit sees it.
Vec2 frontSize(const Lot& lot) {
    // At a yaw of 90 or -90 the front runs along Z, so the two sides swap: an area 10 in X and 20
    // in Z has a front of 20 and a depth of 10. The one-degree tolerance avoids comparing floats
    // exactly.
    const bool sideways = std::abs(std::abs(lot.yaw) - 90) < 1;
    return sideways ? Vec2{lot.area.size.y, lot.area.size.x} : Vec2{lot.area.size.x, lot.area.size.y};
}

/// The four arms of a pinwheel round a courtyard, each along one street, or split in two where the seed says.
std::vector<Lot> pinwheel(Rect r, std::uint32_t seed, float cap) {
    // The block is cut into thirds, and each arm is two thirds long and one third deep. On a 30 by
    // 30 block that gives four arms of 20 by 10, which meet without overlapping and leave the
    // middle 10 by 10 as the courtyard.
    const float a = r.size.x / 3, b = r.size.y / 3;
    const float x0 = r.origin.x, z0 = r.origin.y, x1 = r.end().x, z1 = r.end().y;
    struct Arm {
        Rect area;
        float yaw;
        bool alongX;
    };
    // The yaw turns the front from -Z: 0 faces south, -90 east, 180 north and 90 west, so every
    // arm looks away from the courtyard.
    const Arm arms[] = {
        {{{x0, z0}, {2 * a, b}}, 0, true},         // south, facing south
        {{{x1 - a, z0}, {a, 2 * b}}, -90, false},  // east
        {{{x1 - 2 * a, z1 - b}, {2 * a, b}}, 180, true},
        {{{x0, z0 + b}, {a, 2 * b}}, 90, false},
    };
    std::vector<Lot> lots;
    // Counts lots and not arms, so splitting one arm also changes what the later ones get. There
    // are at most eight lots, which keeps the salts that start at 50, 70, 90 and 110 from running
    // into each other.
    int n = 0;
    for (const Arm& arm : arms) {
        std::vector<Rect> parts{arm.area};
        // Roughly three arms in ten are split, across their long side, into two equal halves.
        if (pick(seed, 50 + n) > 0.7f) {
            const Vec2 half = arm.alongX ? Vec2{arm.area.size.x * 0.5f, arm.area.size.y}
                                         : Vec2{arm.area.size.x, arm.area.size.y * 0.5f};
            const Vec2 step = arm.alongX ? Vec2{half.x, 0} : Vec2{0, half.y};
            parts = {{arm.area.origin, half}, {arm.area.origin + step, half}};
        }
        for (const Rect& part : parts) {
            const float gap = 0.35f;  // a narrow slot between neighbours, so that their walls read as two
            // The gap is taken off every edge, so two neighbours stand 0.7 apart and a building
            // keeps 0.35 from the block's edge.
            Lot lot{{part.origin + Vec2{gap}, part.size - Vec2{2 * gap}}, arm.yaw, {}, {}};
            // Gives 3 to 8 storeys. Three make 3 * 3.2 + 0.8 = 10.4 high and eight make 26.4,
            // which a cap of 24 cuts to 24, so a capped building need not end on a whole storey.
            const float storeys = 3 + std::floor(pick(seed, 70 + n) * 6);
            lot.spec.size.y = std::min(cap, storeys * 3.2f + 0.8f);
            // 12 is the length of wallColours and has to follow it if colours are added or
            // removed.
            lot.spec.walls = wallColours[static_cast<std::size_t>(pick(seed, 90 + n) * 12) % 12];
            // With fewer than 31 lots in a block, no two lots of different blocks share a seed.
            lot.spec.seed = seed * 31 + static_cast<std::uint32_t>(n);
            lot.spec.shopFloor = pick(seed, 110 + n) > 0.6f;
            lots.push_back(lot);
            ++n;
        }
    }
    return lots;
}

/// The lot whose front is nearest to a place on its pavement.
Lot* facing(std::vector<Lot>& lots, const Site& site) {
    // Stays null when no front qualifies, so callers must check. The result points into `lots` and
    // is valid only while that vector does not grow.
    Lot* best = nullptr;
    float bestDistance = 1e9f;
    for (Lot& lot : lots) {
        const Vec3 centre{lot.area.centre().x, 0, lot.area.centre().y};
        const Vec3 out = turn(lot.yaw) * -axis::forward;
        const float depth = frontSize(lot).y;
        const Vec3 front = centre + out * (depth * 0.5f);
        // The place is measured from the middle of the front: `ahead` is the distance out from the
        // wall and `along` the distance sideways.
        const Vec3 rel = site.position - front;
        const float along = glm::dot(rel, glm::cross(axis::up, out));
        const float ahead = glm::dot(rel, out);
        // Accepts places from 0.5 behind the wall to 6 in front of it, and only within the width
        // of the front, so a shop is not given to a building round the corner.
        if (ahead < -0.5f || ahead > 6 || std::abs(along) > frontSize(lot).x * 0.5f) continue;
        // Sideways distance counts for a tenth. A front 2 ahead and 3 along scores 2.3 and beats
        // one 2.5 ahead and straight on, so the nearer wall wins over the better centred one.
        if (std::abs(ahead) + std::abs(along) * 0.1f < bestDistance) {
            bestDistance = std::abs(ahead) + std::abs(along) * 0.1f;
            best = &lot;
        }
    }
    return best;
}

// Null when the point is over the courtyard or in the gap between two lots. The pointer is tied to
// the vector, as in facing.
Lot* under(std::vector<Lot>& lots, Vec3 point) {
    for (Lot& lot : lots) {
        if (lot.area.contains({point.x, point.z})) return &lot;
    }
    return nullptr;
}

/// Everything that goes into one block's mesh, and what it adds to the plan.
class BlockWork {
public:
    // Keeps a reference to the plan, which must outlive this object.
    BlockWork(CityPlan& plan, int i, int j) : plan_(plan), i_(i), j_(j), rect_(blockRect(i, j)) {}

    // The lots are made first, then adjusted for nests, raised places and shops, and only then
    // drawn. addLot writes straight into the mesh and the plan, so a change to a lot after that
    // would have no effect.
    void buildings() {
        // A row takes seven numbers and has six blocks, so no two blocks share a seed.
        const auto seed = static_cast<std::uint32_t>(j_ * 7 + i_ + 1);
        std::vector<Lot> lots = pinwheel(rect_, seed, heightCaps[j_][i_]);
        for (const Site& nest : roofs::all) {
            if (!inside(rect_, nest.position)) continue;
            if (Lot* lot = under(lots, nest.position)) {
                // The nest's height becomes the roof's height, replacing both the random value and
                // the block's cap, so that the nest stands exactly on the roof.
                lot->spec.size.y = nest.position.y;
                lot->ledge = true;
                lot->ledgeAt = nest.position;
                lot->ledgeHeading = nest.heading;
            }
        }
        for (const Site& place : places::all) {
            if (place.position.y > 0 && inside(rect_, place.position)) {
                // Raised places set the roof in the same way. This runs after the nests, so its
                // height wins where both fall on one lot.
                if (Lot* lot = under(lots, place.position)) lot->spec.size.y = place.position.y;
            }
        }
        const std::pair<Site, Shop> shops[] = {{places::cafe, Shop::Cafe},
                                               {places::bank, Shop::Bank},
                                               {places::grocery, Shop::Grocery},
                                               {places::dressShop, Shop::DressShop}};
        for (const auto& [site, shop] : shops) {
            // A shop's place is on the pavement, hence the margin. The margin only finds
            // candidates; facing then decides whether a building here really fronts it.
            if (!inside(rect_, site.position, 8)) continue;
            if (Lot* lot = facing(lots, site)) {
                lot->spec.shopFloor = true;
                const Vec3 centre{lot->area.centre().x, 0, lot->area.centre().y};
                // Projects the place on the lot's turned X axis. For a lot with yaw 90 that axis
                // points to -Z, so with its centre at Z = 50 a place at Z = 46 gives an offset of
                // 4.
                lot->shops.emplace_back(shop, glm::dot(site.position - centre, turn(lot->yaw) * axis::right));
            }
        }
        for (const Lot& lot : lots) addLot(lot);
    }

    void addLot(const Lot& lot) {
        const Vec2 size = frontSize(lot);
        BuildingSpec spec = lot.spec;
        spec.size = {size.x, spec.size.y, size.y};
        const Vec3 centre{lot.area.centre().x, 0, lot.area.centre().y};
        {
            // The frame is held in its own braces because the ledge further down is placed in
            // world coordinates and must not be turned with the building.
            const auto frame = mesh.at(centre, {0, lot.yaw, 0});
            art::city::addBuilding(mesh, spec);
            for (const auto& [shop, offset] : lot.shops) {
                // At most 10 wide, and narrower on small lots to leave half a unit free at either
                // end: a front of 8 gets a shop of 7.
                const float width = std::min(10.0f, size.x - 1);
                // Nested in the building's frame, so the offset is in the kit's axes and -size.y /
                // 2 is the plane of the front wall. It ends with each pass, so offsets do not add
                // up.
                const auto front = mesh.at({offset, 0, -size.y * 0.5f});
                art::city::addShopFront(mesh, shop, width);
            }
        }
        if (lot.ledge) {
            const auto frame =
                mesh.at(lot.ledgeAt + turn(lot.ledgeHeading) * Vec3{0, 0, 0.2f}, {0, lot.ledgeHeading + 180, 0});
            // The solid pushed below is given by its centre, so it is raised by half the ledge's
            // height. It uses the plain heading where the mesh adds 180, which makes no difference
            // to a box turned half round.
            constexpr float ledgeWidth = 3;
            art::city::addSniperLedge(mesh, ledgeWidth);
            // It stops a shot as it hides the view: the nest's eye stands just behind it, so whatever lies below its
            // top edge from there is out of reach.
            plan_.ledges.push_back(
                {lot.ledgeAt + turn(lot.ledgeHeading) * Vec3{0, art::city::sniperLedgeHeight * 0.5f, 0.24f},
                 {ledgeWidth + 0.1f, art::city::sniperLedgeHeight, 0.37f},
                 lot.ledgeHeading});
        }
        // Lots turn only by right angles, so their area in world axes is an exact footprint. The
        // solid ends 0.9 above the roof; since clear() treats a segment that starts in a box as
        // blocked, a view from the roof must begin higher than that.
        plan_.solids.push_back(
            {{lot.area.origin.x, 0, lot.area.origin.y}, {lot.area.end().x, spec.size.y + 0.9f, lot.area.end().y}});
    }

    /// The streets on its west and south sides (and east and north at the city's edge), their crossings and lamps.
    void streetsAround() {
        // Drawing only the west and south sides means a street shared by two blocks is drawn once.
        // The last column and row add the far lines, and the last corner block adds the one
        // crossing that is left: 36 + 6 + 6 + 1 makes the 49 crossings of a 7 by 7 grid.
        addNorthStreet(i_);
        if (i_ == blocks - 1) addNorthStreet(i_ + 1);
        addEastStreet(j_);
        if (j_ == blocks - 1) addEastStreet(j_ + 1);
        addCrossing(i_, j_);
        if (i_ == blocks - 1) addCrossing(i_ + 1, j_);
        if (j_ == blocks - 1) addCrossing(i_, j_ + 1);
        if (i_ == blocks - 1 && j_ == blocks - 1) addCrossing(i_ + 1, j_ + 1);
        pavementTile();
    }

    // `line` chooses the street and j_ the stretch of it. It runs from the edge of one crossing's
    // carriageway to the edge of the next, so it joins the crossing tiles without overlapping
    // them.
    void addNorthStreet(int line) {
        const float x = streets::lines[line];
        const float z0 = streets::lines[j_] + streets::eastWidth(j_) * 0.5f;
        const float z1 = streets::lines[j_ + 1] - streets::eastWidth(j_ + 1) * 0.5f;
        const float width = streets::northWidth(line);
        {
            const auto frame = mesh.at({x, 0, (z0 + z1) * 0.5f});
            art::city::addRoad(mesh, z1 - z0, width, false);
            if (line == streets::avenue) {
                // A planted strip down the avenue's middle.
                mesh.block({0, 0, 0}, {1.2f, 0.16f, z1 - z0 - 14}, Paint{palette::kerb});
                // Lies 0.01 above the kerb block's top and is 0.2 shorter and narrower, which
                // leaves a kerb rim of 0.1 all round. The strip stops 7 short of the crossing at
                // both ends.
                mesh.tile({0, 0.17f, 0}, {1.0f, z1 - z0 - 14.2f}, Paint{palette::leaf.shaded(0.85f)});
            }
        }
        const float side = width * 0.5f + 0.45f;
        const int count = line == streets::avenue ? 4 : 2;
        for (int k = 0; k < count; ++k) {
            // Puts each item in the middle of its equal share of the street: with two, at a
            // quarter and three quarters of the length.
            const float z = z0 + (z1 - z0) * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
            // Sides alternate along the street, and adding the line number makes the next street
            // start on the other side.
            const float s = (k + line) % 2 ? 1.0f : -1.0f;
            // On the outermost streets one side may lie beyond the city's edge, and no lamp is put
            // there. The lamp's arm reaches along its own -Z, so at +X a yaw of 90 turns it
            // towards -X, over the road.
            if (std::abs(x + s * side) < streets::edge) lamp({x + s * side, 0.14f, z}, s > 0 ? 90.0f : -90.0f);
            if (line == streets::avenue) {
                // The tree stands across the street from this step's lamp and 0.6 further out, so
                // the two do not share a spot.
                const auto tree = mesh.at({x - s * (side + 0.6f), 0.14f, z});
                art::city::addTree(mesh, 6.5f + pick(static_cast<std::uint32_t>(j_), k) * 1.5f);
            }
        }
    }

    void addEastStreet(int line) {
        const float z = streets::lines[line];
        // Starts at the far edge of the north street's pavement, whereas north streets run up to
        // the carriageway. The corner squares therefore fall in the north streets' span only.
        const float x0 = streets::lines[i_] + northHalf(i_);
        const float x1 = streets::lines[i_ + 1] - northHalf(i_ + 1);
        const float width = streets::eastWidth(line);
        {
            // Turned by 90 so that the road's length, which the kit lays along Z, runs along X.
            const auto frame = mesh.at({(x0 + x1) * 0.5f, 0, z}, {0, 90, 0});
            art::city::addRoad(mesh, x1 - x0, width, false);
        }
        const float side = width * 0.5f + 0.45f;
        const float x = (x0 + x1) * 0.5f;
        const float s = line % 2 ? 1.0f : -1.0f;
        if (std::abs(z + s * side) < streets::edge) lamp({x, 0.14f, z + s * side}, s > 0 ? 0.0f : 180.0f);
    }

    /// The open square where two streets cross, with zebra crossings on its four sides and lights on the avenue.
    void addCrossing(int north, int east) {
        // `north` and `east` are line numbers, not block numbers, so they may equal `blocks` at
        // the city's far edge.
        const float x = streets::lines[north];
        const float z = streets::lines[east];
        const float w = streets::northWidth(north);
        const float d = streets::eastWidth(east);
        const Paint zebra{palette::paper};
        mesh.tile({x, 0, z}, {w, d}, Paint{palette::asphalt});
        for (const float s : {-1.0f, 1.0f}) {
            // `u` is a stripe's starting edge and the tile is centred 0.25 further on, so the
            // first stripe covers 0.6 to 1.1 from the kerb. The stripes are 3 long and lie 0.7 to
            // 3.7 outside the square, slightly raised so they do not flicker against the road.
            for (float u = -w * 0.5f + 0.6f; u < w * 0.5f - 0.4f; u += 1.0f)
                mesh.tile({x + u + 0.25f, 0.012f, z + s * (d * 0.5f + 2.2f)}, {0.5f, 3.0f}, zebra);
            for (float u = -d * 0.5f + 0.6f; u < d * 0.5f - 0.4f; u += 1.0f)
                mesh.tile({x + s * (w * 0.5f + 2.2f), 0.012f, z + u + 0.25f}, {3.0f, 0.5f}, zebra);
        }
        // Only the avenue's inner crossings get lights. The opposite signs in X and Z put the two
        // at diagonal corners, turned half round from each other.
        if (north == streets::avenue && east > 0 && east < streets::count - 1) {
            for (const float s : {-1.0f, 1.0f}) {
                const auto light = mesh.at({x + s * (w * 0.5f + 0.5f), 0.14f, z - s * (d * 0.5f + 0.5f)},
                                           {0, s > 0 ? 0.0f : 180.0f, 0});
                art::city::addTrafficLight(mesh);
            }
        }
    }

    // Lies at 0.005, below the surfaces that the special blocks spread at 0.01 and above, so it
    // can be laid under every block and shows only where nothing covers it.
    void pavementTile() { mesh.tile({rect_.centre().x, 0.005f, rect_.centre().y}, rect_.size, Paint{rgb(0xc7bfae)}); }

    void lamp(Vec3 base, float yaw) {
        {
            const auto frame = mesh.at(base, {0, yaw, 0});
            art::city::addStreetLamp(mesh);
        }
        // The bulb's place in the kit's lamp, turned with it and stored in world coordinates.
        // square() and carPark() repeat the same offset for lamps they draw themselves, so a
        // change to the lamp model must reach all three.
        plan_.lamps.push_back(base + turn(yaw) * Vec3{0, 5.55f, -1.2f});
    }

    // The frame ends with this call, so props placed one after another do not affect each other.
    // `add` is a plain function pointer, so a lambda with captures will not fit.
    void furniture(Vec3 at, float yaw, void (*add)(MeshBuilder&)) {
        const auto frame = mesh.at(at, {0, yaw, 0});
        add(mesh);
    }

    Rect rect() const { return rect_; }
    CityPlan& plan() { return plan_; }
    // Gathers the whole block; planCity builds it once, after the ground, the streets and the
    // props have all been added.
    MeshBuilder mesh;

private:
    CityPlan& plan_;
    int i_, j_;
    Rect rect_;
};

void addBench(MeshBuilder& m) { art::city::addBench(m); }
void addBin(MeshBuilder& m) { art::city::addBin(m); }
void addBollard(MeshBuilder& m) { art::city::addBollard(m); }

// `min` must be the lower corner on every axis: the test in meets for segments parallel to a face
// compares against it directly.
void solid(CityPlan& plan, Vec3 min, Vec3 max) { plan.solids.push_back({min, max}); }

void prison(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    const float x0 = r.origin.x + 1, z0 = r.origin.y + 1, x1 = r.end().x - 1, z1 = r.end().y - 1;
    // The cell block along the north wall.
    {
        const auto frame = m.at({(x0 + x1) * 0.5f, 0, z1 - 7.5f}, {0, 0, 0});
        m.facade({0, 0, 0}, {x1 - x0 - 8, 9.6f, 12}, {2.2f, 3.2f}, Paint{rgb(0xbdb5a6), Surface::Facade, 2});
        m.tile({0, 9.6f, 0}, {x1 - x0 - 8, 12}, Paint{rgb(0x8d877c)});
        m.block({0, 9.6f, 0}, {x1 - x0 - 7.6f, 0.5f, 12.4f}, Paint{rgb(0x9c968a)});
    }
    // Matches the mesh above: 12 deep about z1 - 7.5 gives z1 - 13.5 to z1 - 1.5, and the roof
    // slab brings the height to 9.6 + 0.5 = 10.1.
    solid(work.plan(), {x0 + 4, 0, z1 - 13.5f}, {x1 - 4, 10.1f, z1 - 1.5f});
    // Walls on all four sides, with a tower at two corners; the south wall's gate faces the street.
    const float len = x1 - x0 - 4;
    {
        // A wall runs from its frame's origin along the frame's X, so each side starts at a corner
        // and is turned to run to the next: this one to the east, the north wall back to the west,
        // the west wall to the south and the east wall to the north.
        const auto south = m.at({x0, 0, z0});
        art::city::addPrisonWall(m, len);
    }
    {
        const auto north = m.at({x1, 0, z1}, {0, 180, 0});
        art::city::addPrisonWall(m, len);
    }
    {
        const auto west = m.at({x0, 0, z1}, {0, 90, 0});
        art::city::addPrisonWall(m, z1 - z0 - 0.6f);
    }
    {
        const auto east = m.at({x1, 0, z0}, {0, -90, 0});
        art::city::addPrisonWall(m, z1 - z0 - 0.6f);
    }
    // The wall solids are 0.6 thick and 5.2 high and run the whole length of each side.
    solid(work.plan(), {x0, 0, z0 - 0.3f}, {x1, 5.2f, z0 + 0.3f});
    solid(work.plan(), {x0, 0, z1 - 0.3f}, {x1, 5.2f, z1 + 0.3f});
    solid(work.plan(), {x0 - 0.3f, 0, z0}, {x0 + 0.3f, 5.2f, z1});
    solid(work.plan(), {x1 - 0.3f, 0, z0}, {x1 + 0.3f, 5.2f, z1});
    // The towers stand at diagonal corners, 2 in from the end of the south and north walls. Their
    // solids begin at a height of 8, so sight lines may pass below the cabins.
    for (const Vec3& tower : {Vec3{x0 + len + 2, 0, z0}, Vec3{x1 - len - 2, 0, z1}})
        solid(work.plan(), tower + Vec3{-1.6f, 8, -1.6f}, tower + Vec3{1.6f, 11.4f, 1.6f});
    // The yard: a running track painted on the tarmac, a fence round the exercise cage, floodlights.
    m.tile({(x0 + x1) * 0.5f, 0.02f, (z0 + z1 - 13) * 0.5f}, {x1 - x0 - 1, z1 - z0 - 14}, Paint{rgb(0x7d7a74)});
    m.tile({(x0 + x1) * 0.5f, 0.03f, z0 + 12}, {22, 0.2f}, Paint{palette::paper});
    m.tile({(x0 + x1) * 0.5f, 0.03f, z0 + 24}, {22, 0.2f}, Paint{palette::paper});
    {
        const auto cage = m.at({x0 + 6, 0, z0 + 6});
        art::city::addFence(m, 10);
    }
    for (const float x : {x0 + 3, x1 - 3}) {
        m.tube({x, 0, z0 + 18}, {x, 9, z0 + 18}, 0.12f, 0.1f, Paint{palette::charcoal, Surface::Metal}, 6);
        m.box({x, 9.2f, z0 + 18}, {1.2f, 0.5f, 0.4f}, Paint{palette::lampLight, Surface::NightGlow});
        work.plan().lamps.push_back({x, 9, z0 + 18});
    }
    // The yard stops at z1 - 14.5, one unit short of the cell block's solid, so nobody is sent up
    // against its wall.
    work.plan().openGround.push_back({{x0 + 0.5f, z0 + 0.5f}, {x1 - x0 - 1, z1 - z0 - 15}});
}

void helipad(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    const Vec3 c{places::helipad.position};
    // A low police station on the west side, the pad on a concrete apron beside it.
    const Rect station{{r.origin.x + 0.5f, r.origin.y + 0.5f}, {12, r.size.y - 1}};
    {
        const auto frame = m.at({station.centre().x, 0, station.centre().y}, {0, 90, 0});
        // The building is turned to face west, so the station's Z extent is given as its width and
        // the X extent as its depth.
        art::city::addBuilding(m, {{station.size.y, 8.8f, station.size.x}, rgb(0x8fa4b8), 12, false});
        m.box({0, 7.4f, -station.size.x * 0.5f - 0.2f}, {8, 1.0f, 0.2f}, Paint{palette::navy, Surface::NightGlow});
        m.box({0, 7.4f, -station.size.x * 0.5f - 0.32f}, {5, 0.4f, 0.02f}, Paint{palette::paper, Surface::NightGlow});
    }
    // The top is the building's height plus 0.9, as in addLot: 8.8 + 0.9 = 9.7.
    solid(work.plan(), {station.origin.x, 0, station.origin.y}, {station.end().x, 9.7f, station.end().y});
    m.tile({r.centre().x + 6, 0.01f, r.centre().y}, {r.size.x - 13, r.size.y - 1}, Paint{rgb(0xaaa49a)});
    m.tube({c.x, 0, c.z}, {c.x, 0.12f, c.z}, 10, 10, Paint{rgb(0x5d6066)}, 20);
    // The discs are stacked 0.01 apart: the grey one of radius 8 covers the middle of this amber
    // one of 8.5 and leaves a ring 0.5 wide.
    m.tube({c.x, 0.12f, c.z}, {c.x, 0.13f, c.z}, 8.5f, 8.5f, Paint{palette::amber}, 20);
    m.tube({c.x, 0.13f, c.z}, {c.x, 0.14f, c.z}, 8.0f, 8.0f, Paint{rgb(0x5d6066)}, 20);
    const Paint mark{palette::paper};
    m.tile({c.x - 2.2f, 0.15f, c.z}, {1.0f, 6.5f}, mark);
    m.tile({c.x + 2.2f, 0.15f, c.z}, {1.0f, 6.5f}, mark);
    // The uprights are 1 wide about -2.2 and 2.2, so their inner edges are 3.4 apart and this bar
    // fills exactly that space.
    m.tile({c.x, 0.15f, c.z}, {3.4f, 1.0f}, mark);
    for (int k = 0; k < 8; ++k) {
        const Vec3 at = c + turn(45.0f * static_cast<float>(k)) * Vec3{0, 0.12f, 9.6f};
        m.box(at + Vec3{0, 0.1f, 0}, Vec3{0.3f}, Paint{rgb(0x3fbf6a), Surface::NightGlow});
    }
    work.plan().lamps.push_back(c + Vec3{0, 4, 0});
    work.plan().openGround.push_back({{station.end().x, r.origin.y}, {r.end().x - station.end().x, r.size.y}});
}

void government(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    const Vec3 front = places::governmentSteps.position;
    // Everything here hangs on the steps' position: the hall's origin is 12 behind it, and the
    // forecourt, lawns, poles and benches are placed from the same point.
    const Vec3 origin{front.x, 0, front.z + 12};
    {
        const auto frame = m.at(origin, {0, 0, 0});
        art::city::addGovernmentBuilding(m);
    }
    solid(work.plan(), origin + Vec3{-16, 0, -5}, origin + Vec3{16, 13.3f, 13});
    // A second, narrower solid for the raised front part. It begins at 11.3, inside the first, so
    // no gap is left between them for a sight line.
    solid(work.plan(), origin + Vec3{-12.2f, 11.3f, -4.5f}, origin + Vec3{12.2f, 15.5f, 2.5f});
    // A paved forecourt with lawns, trees and flagpoles either side.
    m.tile({front.x, 0.01f, (r.origin.y + origin.z - 10) * 0.5f}, {r.size.x - 1, origin.z - 10 - r.origin.y},
           Paint{rgb(0xe0d6c4)});
    for (const float s : {-1.0f, 1.0f}) {
        m.block({front.x + s * 16, 0, front.z - 1}, {9, 0.3f, 10}, Paint{palette::kerb});
        m.tile({front.x + s * 16, 0.31f, front.z - 1}, {8.6f, 9.6f}, Paint{palette::leaf});
        const auto tree = m.at({front.x + s * 16, 0.3f, front.z - 1});
        art::city::addTree(m, 7.5f);
    }
    for (const float s : {-1.0f, 1.0f}) {
        m.tube({front.x + s * 8, 0, front.z - 5}, {front.x + s * 8, 12, front.z - 5}, 0.1f, 0.07f,
               Paint{palette::silver, Surface::Metal}, 6);
        // The flag is 2.2 wide and its middle is 1.1 from the pole, so one edge touches the pole.
        m.box({front.x + s * 8 + 1.1f, 11.2f, front.z - 5}, {2.2f, 1.3f, 0.04f},
              Paint{s > 0 ? palette::navy : palette::red});
    }
    for (const float s : {-1.0f, 1.0f}) {
        const auto bench = m.at({front.x + s * 6, 0, front.z - 3}, {0, 180, 0});
        art::city::addBench(m);
    }
    work.plan().openGround.push_back({r.origin, {r.size.x, origin.z - 6 - r.origin.y}});
    // Side wings, lower than the hall, close the block.
    for (const float s : {-1.0f, 1.0f}) {
        // The wings are 8.4 deep and centred 4.5 from the block's sides, which leaves 0.3 free at
        // the edge. They face outwards, and their length of 24 runs along Z from origin.z - 6 to
        // origin.z + 18, as the solid repeats.
        const float x = s > 0 ? r.end().x - 4.5f : r.origin.x + 4.5f;
        const auto frame = m.at({x, 0, origin.z + 6}, {0, s > 0 ? -90.0f : 90.0f, 0});
        art::city::addBuilding(m, {{24, 12, 8.4f}, rgb(0xe2c49a), static_cast<std::uint32_t>(40 + s), false});
        solid(work.plan(), {x - 4.2f, 0, origin.z - 6}, {x + 4.2f, 12.9f, origin.z + 18});
    }
}

void park(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    const Vec2 c = r.centre();
    m.tile({c.x, 0.02f, c.y}, r.size, Paint{rgb(0x7fa35a)});
    // Gravel paths: one crossing each way and a ring round the fountain.
    const Paint gravel{rgb(0xd9cba8)};
    m.tile({c.x, 0.04f, c.y}, {3, r.size.y}, gravel);
    m.tile({c.x, 0.04f, c.y}, {r.size.x, 3}, gravel);
    // The ring, at 0.05, covers the crossing paths at 0.04, which in turn cover the grass at 0.02.
    m.tube({c.x, 0.02f, c.y}, {c.x, 0.05f, c.y}, 7, 7, gravel, 16);
    m.tube({c.x, 0, c.y}, {c.x, 0.6f, c.y}, 4, 4.2f, Paint{palette::kerb}, 16);
    m.tube({c.x, 0.6f, c.y}, {c.x, 0.62f, c.y}, 3.7f, 3.7f, Paint{palette::sky, Surface::Glass}, 16);
    m.tube({c.x, 0.6f, c.y}, {c.x, 2.2f, c.y}, 0.4f, 0.25f, Paint{palette::kerb}, 8);
    // A square box round the round basin and only 0.6 high, so it blocks low lines but not the
    // view across the park.
    solid(work.plan(), {c.x - 4, 0, c.y - 4}, {c.x + 4, 0.6f, c.y + 4});
    for (int k = 0; k < 10; ++k) {
        // Fixed seeds of the park's own, so the trees keep their places from run to run.
        const float u = pick(17, k), v = pick(29, k);
        Vec3 at{r.origin.x + 3 + u * (r.size.x - 6), 0, r.origin.y + 3 + v * (r.size.y - 6)};
        // A tree within 4 of a path's middle moves by 6 and ends between 2 and 10 beyond it, clear
        // of the path's half width of 1.5. One that starts 3 short of the middle ends 3 past it.
        if (std::abs(at.x - c.x) < 4) at.x += 6;
        if (std::abs(at.z - c.y) < 4) at.z += 6;
        const auto tree = m.at(at);
        art::city::addTree(m, 6 + pick(41, k) * 3);
    }
    const Vec3 dog = places::dogBench.position;
    const Vec3 old = places::parkBench.position;
    work.furniture(dog + Vec3{0, 0, 1.2f}, places::dogBench.heading + 180, addBench);
    work.furniture(old + Vec3{0, 0, 1.2f}, places::parkBench.heading, addBench);
    work.furniture(dog + Vec3{2, 0, 1.0f}, 0, addBin);
    for (int k = 0; k < 4; ++k) {
        // The remainder of k picks the west or east end and the quotient the south or north side
        // of the path, so four benches cover the four combinations. At 2.2 from the middle they
        // stand off the gravel.
        const Vec3 at{c.x + (k % 2 ? 12.0f : -12.0f), 0, c.y + (k / 2 ? 2.2f : -2.2f)};
        work.furniture(at, k / 2 ? 180.0f : 0.0f, addBench);
    }
    work.plan().openGround.push_back(r);
}

void square(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    const Vec3 c = places::square.position;
    // Flagstones with a border, a fountain in the middle, trees in planters at the corners, and a row of low shops on
    // the north side.
    m.tile({r.centre().x, 0.015f, r.centre().y}, r.size, Paint{rgb(0xd9cdb5)});
    m.tile({c.x, 0.02f, c.z}, {22, 22}, Paint{rgb(0xc2b498)});
    m.tube({c.x, 0, c.z}, {c.x, 0.7f, c.z}, 4.5f, 4.7f, Paint{palette::pavement}, 16);
    m.tube({c.x, 0.7f, c.z}, {c.x, 0.72f, c.z}, 4.1f, 4.1f, Paint{palette::sky, Surface::Glass}, 16);
    m.tube({c.x, 0.7f, c.z}, {c.x, 2.6f, c.z}, 0.5f, 0.3f, Paint{palette::pavement}, 8);
    m.ellipsoid({c.x, 2.8f, c.z}, Vec3{0.6f}, Paint{palette::pavement}, 8);
    solid(work.plan(), {c.x - 4.6f, 0, c.z - 4.6f}, {c.x + 4.6f, 0.7f, c.z + 4.6f});
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sz : {-1.0f, 1.0f}) {
            const Vec3 at{c.x + sx * 15, 0, c.z + sz * 13};
            m.block(at, {2.4f, 0.5f, 2.4f}, Paint{palette::terracotta});
            const auto tree = m.at(at + Vec3{0, 0.5f, 0});
            art::city::addTree(m, 7);
            // Set 4 from the planter towards the middle of the square in X.
            work.furniture(at + Vec3{-sx * 4, 0, 0}, sx > 0 ? 90.0f : -90.0f, addBench);
        }
    }
    // The row is 8.6 deep and ends 0.4 from the block's north edge. With no turn its shop fronts
    // face south, over the square.
    const Rect row{{r.origin.x + 0.4f, r.end().y - 9}, {r.size.x - 0.8f, 8.6f}};
    {
        const auto frame = m.at({row.centre().x, 0, row.centre().y}, {0, 0, 0});
        art::city::addBuilding(m, {{row.size.x, 8.8f, row.size.y}, rgb(0xd9a96a), 77, true});
    }
    solid(work.plan(), {row.origin.x, 0, row.origin.y}, {row.end().x, 9.7f, row.end().y});
    for (int k = 0; k < 6; ++k) {
        // Dividing by 5 for six bollards puts the first and the last exactly 4 from the block's
        // two sides.
        const Vec3 at{r.origin.x + 4 + static_cast<float>(k) * (r.size.x - 8) / 5, 0, r.origin.y + 1.2f};
        work.furniture(at, 0, addBollard);
    }
    for (const float sx : {-1.0f, 1.0f}) {
        const Vec3 at{c.x + sx * 9, 0, c.z - 8};
        const auto frame = m.at(at, {0, sx > 0 ? -90.0f : 90.0f, 0});
        art::city::addStreetLamp(m);
        // Uses the same yaw as the frame above; if the two differed, the light would not be where
        // the lamp's head is drawn.
        work.plan().lamps.push_back(at + turn(sx > 0 ? -90.0f : 90.0f) * Vec3{0, 5.55f, -1.2f});
    }
    // Ends 9.5 from the north edge, half a unit in front of the shops' wall.
    work.plan().openGround.push_back({r.origin, {r.size.x, r.size.y - 9.5f}});
}

void carPark(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    m.tile({r.centre().x, 0.015f, r.centre().y}, r.size, Paint{rgb(0x56595e)});
    // Bays in rows, a low wall round three sides and a kiosk at the gate.
    for (int row = 0; row < 3; ++row) {
        const float z = r.origin.y + 8 + static_cast<float>(row) * 15;
        // Draws the lines between bays 2.8 apart, so a bay is 2.8 wide and 5 long.
        for (float x = r.origin.x + 3; x < r.end().x - 3; x += 2.8f)
            m.tile({x, 0.025f, z}, {0.12f, 5}, Paint{palette::paper});
    }
    const Paint wall{rgb(0xb8b2a6)};
    m.block({r.centre().x, 0, r.end().y - 0.2f}, {r.size.x, 1.4f, 0.4f}, wall);
    m.block({r.origin.x + 0.2f, 0, r.centre().y}, {0.4f, 1.4f, r.size.y}, wall);
    m.block({r.end().x - 0.2f, 0, r.centre().y}, {0.4f, 1.4f, r.size.y}, wall);
    // These solids repeat the three wall meshes at their height of 1.4. The south side has no wall
    // and stays open to the street.
    solid(work.plan(), {r.origin.x, 0, r.end().y - 0.4f}, {r.end().x, 1.4f, r.end().y});
    solid(work.plan(), {r.origin.x, 0, r.origin.y}, {r.origin.x + 0.4f, 1.4f, r.end().y});
    solid(work.plan(), {r.end().x - 0.4f, 0, r.origin.y}, {r.end().x, 1.4f, r.end().y});
    m.block({r.origin.x + 6, 0, r.origin.y + 2.5f}, {3, 2.6f, 2.4f}, Paint{palette::mustard});
    m.block({r.origin.x + 6, 2.6f, r.origin.y + 2.5f}, {3.4f, 0.2f, 2.8f}, Paint{palette::charcoal});
    m.box({r.origin.x + 6, 1.6f, r.origin.y + 1.28f}, {2, 0.9f, 0.02f}, Paint{palette::glass, Surface::NightGlass});
    // Covers the kiosk up to the top of its roof slab, 2.6 + 0.2 = 2.8.
    solid(work.plan(), {r.origin.x + 4.5f, 0, r.origin.y + 1.3f}, {r.origin.x + 7.5f, 2.8f, r.origin.y + 3.7f});
    const Vec3 c = places::carPark.position;
    for (const float s : {-1.0f, 1.0f}) {
        const Vec3 at{c.x + s * 10, 0, c.z + 6};
        const auto frame = m.at(at);
        art::city::addStreetLamp(m);
        work.plan().lamps.push_back(at + Vec3{0, 5.55f, -1.2f});
    }
    work.plan().openGround.push_back(r);
}

/// The places' own props: the cafe's second row of tables, the bus shelter, the media van's bay.
void props(BlockWork& work) {
    MeshBuilder& m = work.mesh;
    const Rect r = work.rect();
    if (inside(r, places::busStop.position, 8)) {
        const Vec3 at = places::busStop.position;
        // With the half turn, the shelter's own -Z looks along the stop's heading and the glass at
        // +Z is behind whoever waits there.
        const auto frame = m.at(at, {0, places::busStop.heading + 180, 0});
        m.beam({-2, 0, 0.6f}, {-2, 2.5f, 0.6f}, {0.08f, 0.08f}, Paint{palette::charcoal, Surface::Metal});
        m.beam({2, 0, 0.6f}, {2, 2.5f, 0.6f}, {0.08f, 0.08f}, Paint{palette::charcoal, Surface::Metal});
        m.box({0, 2.55f, 0.2f}, {4.4f, 0.1f, 1.6f}, Paint{palette::teal});
        m.box({0, 1.4f, 0.95f}, {4, 2.2f, 0.05f}, Paint{palette::glass, Surface::NightGlass});
        m.box({1.3f, 1.6f, 0.9f}, {1.2f, 1.8f, 0.04f}, Paint{palette::amber, Surface::NightGlow});
        art::city::addBench(m);
    }
    for (const Site& kerb : {places::mediaVanKerb, places::limousineKerb, places::sportsCar}) {
        if (!inside(r, kerb.position, 10)) continue;
        // A marked bay at the kerb.
        const auto frame = m.at(kerb.position, {0, kerb.heading, 0});
        // Two lines across the bay, 7.2 apart, mark its front and back.
        for (const float z : {-3.6f, 3.6f}) m.tile({0, 0.013f, z}, {2.4f, 0.15f}, Paint{palette::paper});
    }
}

void skyline(CityPlan& plan) {
    // Low boxes in a ring beyond the edge, hazed by distance, with windows from the shader and a few lights on top.
    for (int quarter = 0; quarter < 4; ++quarter) {
        // One mesh for each quarter of the ring. Nothing is added to the plan's solids, so the
        // skyline stops neither shots nor sight lines.
        MeshBuilder m;
        for (int k = 0; k < 30; ++k) {
            const float u = pick(300 + static_cast<std::uint32_t>(quarter), k);
            const float v = pick(400 + static_cast<std::uint32_t>(quarter), k);
            // A box gets a slot of 3 degrees and moves only within the first 60 percent of it, so
            // the centres keep at least 1.2 degrees between them. Quarter 1, k = 10 and u = 0.5
            // give (1 + 10.3 / 30) * 90 = 120.9 degrees.
            const float angle = (static_cast<float>(quarter) + (static_cast<float>(k) + u * 0.6f) / 30.0f) * 90.0f;
            const float radius = 250 + v * 190;
            const Vec3 at = turn(angle) * Vec3{0, 0, radius};
            // Height and depth grow with the same `v` as the distance, so that far boxes still
            // rise behind near ones. The tallest stay just under 12 + 30 + 16 = 58.
            const Vec3 size{18 + u * 22, 12 + v * 30 + pick(500, k) * 16, 16 + v * 14};
            const Color colour = mix(wallColours[static_cast<std::size_t>(k) % 12], palette::sky, 0.25f);
            const auto frame = m.at(at, {0, angle, 0});
            m.facade({0, 0, 0}, size, {3.2f, 3.6f}, Paint{colour, Surface::Facade, static_cast<std::uint8_t>(k % 4)});
            m.tile({0, size.y, 0}, {size.x, size.z}, Paint{colour.shaded(0.7f)});
        }
        plan.chunks.push_back({"Skyline " + std::to_string(quarter), m.build(), false});
    }
}

void ground(CityPlan& plan) {
    MeshBuilder m;
    // Lies 0.02 below the road tiles at 0, so the two surfaces do not fight where they overlap.
    m.tile({0, -0.02f, 0}, {1400, 1400}, Paint{rgb(0xa9a48f)});
    plan.chunks.push_back({"Ground", m.build(), false});
    // The solid's top is at 0 and touching counts as a hit, so clear() fails for a segment that
    // ends at Y = 0. Points to be tested must be above the ground.
    plan.solids.push_back({{-700, -1, -700}, {700, 0, 700}});
}

}  // namespace

int CityPlan::triangles() const {
    int sum = 0;
    // Three indices make a triangle. The skyline and the ground are counted along with the blocks.
    for (const Chunk& chunk : chunks) sum += static_cast<int>(chunk.mesh->indices.size() / 3);
    return sum;
}

namespace {

/// True when the segment meets the axis-aligned box.
bool meets(const Bounds& box, Vec3 from, Vec3 to) {
    // Keeps the stretch of the segment, from 0 at `from` to 1 at `to`, that lies between the box's
    // faces on every axis so far. Going from X = 0 to 10 past a box from 4 to 6 leaves 0.4 to 0.6;
    // if the stretch becomes empty on a later axis, there is no hit. Touching a face counts as
    // meeting, and so does starting inside.
    const Vec3 d = to - from;
    float enter = 0, leave = 1;
    for (int a = 0; a < 3; ++a) {
        // Dividing by a movement near zero would give useless values. A segment parallel to these
        // faces either lies between them all the way or misses the box.
        if (std::abs(d[a]) < 1e-6f) {
            if (from[a] < box.min[a] || from[a] > box.max[a]) return false;
            continue;
        }
        float t0 = (box.min[a] - from[a]) / d[a];
        float t1 = (box.max[a] - from[a]) / d[a];
        // Moving in the negative direction reaches the upper face first, so the two are put in
        // order.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

bool CityPlan::clear(Vec3 from, Vec3 to) const {
    for (const Bounds& box : solids) {
        if (meets(box, from, to)) return false;
    }
    for (const TurnedSolid& ledge : ledges) {
        // In the ledge's own frame it is a plain box about the origin.
        const Quat back = glm::inverse(turn(ledge.heading));
        const Bounds box{-ledge.size * 0.5f, ledge.size * 0.5f};
        if (meets(box, back * (from - ledge.centre), back * (to - ledge.centre))) return false;
    }
    return true;
}

// The same list of lines serves both directions, in X for north streets and in Z for east ones, so
// one loop covers both. Height is ignored, and the kerb line itself counts as road.
bool onCarriageway(Vec3 p) {
    for (int i = 0; i < streets::count; ++i) {
        if (std::abs(p.x - streets::lines[i]) <= streets::northWidth(i) * 0.5f && std::abs(p.z) <= streets::edge)
            return true;
        if (std::abs(p.z - streets::lines[i]) <= streets::eastWidth(i) * 0.5f && std::abs(p.x) <= streets::edge)
            return true;
    }
    return false;
}

// Measures to the far side of the pavement, so the carriageway counts as walkable too; a caller
// who wants the pavement alone must also ask onCarriageway. Solids are not looked at, and the lots
// of ordinary building blocks are in no list, so they are not walkable.
bool CityPlan::walkable(Vec3 p) const {
    for (int i = 0; i < streets::count; ++i) {
        if (std::abs(p.x - streets::lines[i]) <= northHalf(i) && std::abs(p.z) <= streets::edge) return true;
        if (std::abs(p.z - streets::lines[i]) <= eastHalf(i) && std::abs(p.x) <= streets::edge) return true;
    }
    return std::any_of(openGround.begin(), openGround.end(), [&](const Rect& r) { return r.contains({p.x, p.z}); });
}

CityPlan planCity() {
    CityPlan plan;
    for (int j = 0; j < blocks; ++j) {
        for (int i = 0; i < blocks; ++i) {
            // A fresh builder for every block, so each becomes its own chunk.
            BlockWork work(plan, i, j);
            // The row j, counted from the south, comes first in both tables, and the column i
            // second.
            switch (grounds[j][i]) {
                case Ground::Buildings: work.buildings(); break;
                case Ground::Prison: prison(work); break;
                case Ground::Helipad: helipad(work); break;
                case Ground::Government: government(work); break;
                case Ground::Park: park(work); break;
                case Ground::Square: square(work); break;
                case Ground::CarPark: carPark(work); break;
            }
            work.streetsAround();
            props(work);
            // build() comes after the block's ground, its streets and its props, since shapes
            // added later would not be in the chunk. The last value says that the chunk casts
            // shadows, unlike the skyline and the ground.
            plan.chunks.push_back({"Block " + std::to_string(i) + "," + std::to_string(j), work.mesh.build(), true});
        }
    }
    skyline(plan);
    ground(plan);
    return plan;
}

Object& buildCity(World& world, const CityPlan& plan) {
    Object& root = world.create("City");
    for (const CityPlan::Chunk& chunk : plan.chunks) {
        Object& object = root.addChild(chunk.name);
        auto& renderer = object.add<MeshRenderer>(chunk.mesh);
        // The city's meshes are marked as not moving; an object that has to move should not be
        // added through the plan's chunks.
        renderer.isStatic = true;
        renderer.castsShadows = chunk.castsShadows;
    }
    // Walls stop the rifle's rays: one box for each building, wall and tower, and the ground.
    Object& solids = root.addChild("Solids");
    for (const Bounds& solid : plan.solids) {
        Object& block = solids.addChild("Building", solid.centre());
        block.setTag(tags::building);
        block.add<BoxCollider>(solid.size());
    }
    for (const CityPlan::TurnedSolid& ledge : plan.ledges) {
        // Takes the same centre, heading and size that CityPlan::clear tests, so a line reported
        // as clear is not stopped by the ledge's collider.
        Object& block = solids.addChild("Ledge", ledge.centre, {0, ledge.heading, 0});
        block.setTag(tags::building);
        block.add<BoxCollider>(ledge.size);
    }
    Object& lamps = root.addChild("Street Lamps");
    for (const Vec3& bulb : plan.lamps) {
        Lamp& lamp = lamps.addChild("Lamp", bulb).add<Lamp>();
        // The bulb's height in world coordinates, which serves as the height above the street
        // because the ground is at Y = 0.
        lamp.height = bulb.y;
        lamp.radius = 7;
    }
    return root;
}

// The plan is a temporary that is gone after the call. A caller who also needs clear() or
// walkable() should call planCity, keep the result and pass it to the overload above.
Object& buildCity(World& world) { return buildCity(world, planCity()); }

}  // namespace vx::city
