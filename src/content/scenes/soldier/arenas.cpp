#include "content/scenes/soldier/arenas.h"

#include "content/art/city/city_kit.h"
#include "content/art/palette.h"
#include "platform/physics/collider.h"
#include "platform/render/environment.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/sun.h"
#include "services/names/objects.h"

namespace vx::soldier {
namespace {

constexpr float half = 40;  ///< the arena is 80 units square: every soldier's post lies within its bullets' reach
                            ///< of some cover that the player must pass

/// How a band's arena looks: ground, walls, cover and the sky over it.
struct Style {
    const char* name;
    Color ground, wall, cover, coverTop;
    Environment::Look sky;
    Vec3 sunEuler;
};

Environment::Look desertSky() {
    Environment::Look look = Environment::day();
    look.zenith = rgb(0x6fa0d0);
    look.horizon = rgb(0xf0dcb8);
    look.haze = rgb(0xe8d2a8);
    look.hazeDistance = 260;
    look.lightTint = rgb(0xfff0d8);
    return look;
}

Environment::Look snowSky() {
    Environment::Look look = Environment::day();
    look.zenith = rgb(0x5f86b4);
    look.horizon = rgb(0xd6e2f0);
    look.haze = rgb(0xc8d6e8);
    look.hazeDistance = 260;
    look.cloudCover = 0.35f;
    look.lightScale = 0.85f;
    look.lightTint = rgb(0xfff4e4);
    return look;
}

Environment::Look jungleSky() {
    Environment::Look look = Environment::day();
    look.zenith = rgb(0x5a8fb8);
    look.horizon = rgb(0xc8dcc0);
    look.haze = rgb(0x86a482);
    look.hazeDistance = 180;
    look.cloudCover = 0.5f;
    look.groundAmbient = rgb(0x4a6a3a);
    return look;
}

const std::array<Style, bandCount>& styles() {
    static const std::array<Style, bandCount> all{{
        {"Dockyard", rgb(0x8a8782), palette::graphite, palette::teal, palette::red, Environment::day(), {45, -30, 0}},
        {"Desert Compound", palette::sand, rgb(0xc89a68), rgb(0x9a6a44), palette::olive, desertSky(), {60, 20, 0}},
        {"Snow Base", rgb(0xe4edf8), rgb(0x4e5864), rgb(0x667484), palette::orange, snowSky(), {30, -60, 0}},
        {"Jungle Camp", rgb(0x557236), rgb(0x5a3e28), palette::walnut, palette::forest, jungleSky(), {55, 40, 0}},
        {"Night Street",
         palette::asphalt,
         palette::brick,
         palette::charcoal,
         palette::wine,
         Environment::night(),
         {40, 10, 0}},
    }};
    return all;
}

ArenaPlan planFor(int band) {
    ArenaPlan plan;
    plan.origin = {static_cast<float>(band) * 400.0f, 0, 0};
    plan.playerStart = {0, 0, -34};
    // The first soldier stands nearest, so that level one is a short walk; the rest fan out behind it.
    plan.posts = {{{0, 0, 10},
                   {-20, 0, 14},
                   {20, 0, 14},
                   {-8, 0, 24},
                   {8, 0, 24},
                   {-28, 0, 28},
                   {28, 0, 28},
                   {-14, 0, 33},
                   {14, 0, 33},
                   {0, 0, 34}}};
    plan.civilianWalks = {{{-30, 0, -14}, {30, 0, -6}}};
    plan.fleePoint = {-34, 0, -34};
    return plan;
}

/// A solid piece that bullets stop at: a box that blocks feet and rifles, with a "Trigger" volume inside it for
/// the soldiers' bullets, which fly through solids.
void solid(Object& parent, Vec3 centre, Vec3 size) {
    Object& block = parent.addChild("Cover", centre);
    block.add<BoxCollider>(size);
    Object& stop = block.addChild(objects::bulletStop);
    stop.add<BoxCollider>(size * 0.96f).trigger = true;
}

/// The paint of cover piece `index`: the dock's containers and the street's vans come in several colours, so that
/// each piece can be told from the next; elsewhere all cover is of one stuff.
Color coverColour(const Style& style, int band, std::size_t index) {
    static constexpr std::array<Color, 5> containers{rgb(0x9c3b26), palette::navy, palette::mustard, palette::teal,
                                                     rgb(0x7d8288)};
    static constexpr std::array<Color, 4> vans{palette::cream, palette::denim, palette::red, rgb(0x4f7a52)};
    if (band == 0) return containers[index % containers.size()];
    if (band == 4) return vans[index % vans.size()];
    return style.cover;
}

void coverPiece(MeshBuilder& m, Object& solids, const Style& style, int band, Vec3 at, float turn, Color paint) {
    const MeshBuilder::Frame frame = m.at(at, {0, turn, 0});
    switch (band) {
        case 0:  // a shipping container
            m.bevelledBox({0, 1.3f, 0}, {6, 2.6f, 2.5f}, 0.05f, paint);
            for (const float side : {-1.27f, 1.27f}) {
                for (int rib = -2; rib <= 2; ++rib)
                    m.box({rib * 1.2f, 1.3f, side}, {0.12f, 2.4f, 0.05f}, paint.shaded(0.8f));
            }
            // The doors' locking bars at one end, and a pale frame round the top so the boxes read against each other.
            for (const float z : {-0.6f, 0.6f}) m.box({3.02f, 1.3f, z}, {0.05f, 2.4f, 0.08f}, palette::silver);
            m.box({0, 2.62f, 0}, {6.02f, 0.06f, 2.52f}, paint.shaded(1.25f));
            break;
        case 1:  // a mud wall with a sandbag top
            m.box({0, 0.9f, 0}, {6, 1.8f, 0.8f}, style.cover);
            for (int bag = 0; bag < 6; ++bag) m.ellipsoid({-2.5f + bag, 1.95f, 0}, {0.5f, 0.2f, 0.4f}, style.coverTop);
            break;
        case 2:  // a snow-crusted barrier
            m.box({0, 0.8f, 0}, {6, 1.6f, 1}, style.cover);
            m.box({0, 1.1f, 0}, {6.02f, 0.18f, 1.02f}, style.coverTop);
            m.box({0, 1.7f, 0}, {6.1f, 0.2f, 1.1f}, rgb(0xf4f8ff));
            break;
        case 3:  // a log pile
            for (int log = 0; log < 3; ++log) {
                const float y = 0.35f + static_cast<float>(log) * 0.6f;
                m.tube({-3, y, 0}, {3, y, 0}, 0.35f, 0.35f, log % 2 ? palette::brown : style.cover);
                for (const float x : {-3.01f, 3.01f}) m.tube({x, y, 0}, {x * 1.001f, y, 0}, 0.3f, 0.3f, palette::tan);
            }
            break;
        default:  // a parked van
            m.bevelledBox({0, 1.0f, 0}, {5.5f, 1.6f, 2.2f}, 0.2f, {paint, Surface::Gloss});
            // Tail and head lamps, lit by night, so that the vans' ends read in the dark.
            for (const float z : {-0.8f, 0.8f}) {
                m.box({-2.76f, 1.2f, z}, {0.04f, 0.25f, 0.3f}, {palette::red, Surface::NightGlow});
                m.box({2.76f, 0.9f, z}, {0.04f, 0.2f, 0.35f}, {palette::cream, Surface::NightGlow});
            }
            m.box({1.6f, 1.45f, 0}, {1.6f, 0.6f, 2.25f}, palette::glass);
            for (const float x : {-1.8f, 1.8f}) {
                for (const float z : {-1.1f, 1.1f})
                    m.tube({x, 0.35f, z - 0.1f}, {x, 0.35f, z + 0.1f}, 0.35f, 0.35f, palette::ink);
            }
            break;
    }
    const bool across = std::abs(std::sin(glm::radians(turn))) > 0.5f;
    const Vec3 size = band == 0 ? Vec3{6, 2.6f, 2.5f} : band == 4 ? Vec3{5.5f, 1.8f, 2.2f} : Vec3{6, 1.9f, 1.1f};
    solid(solids, at + Vec3{0, size.y / 2, 0}, across ? Vec3{size.z, size.y, size.x} : size);
}

/// Lamps along the night street's side walls, so that the middle of the arena has pools of light as well.
constexpr std::array<Vec3, 6> sideLamps{
    {{-42, 0, -12}, {-42, 0, 8}, {-42, 0, 28}, {42, 0, -12}, {42, 0, 8}, {42, 0, 28}}};

void scenery(MeshBuilder& m, const Style& style, int band) {
    switch (band) {
        case 0:  // cranes and stacked containers along the quay
            for (const float x : {-30.0f, 30.0f}) {
                const MeshBuilder::Frame frame = m.at({x, 0, 52});
                m.beam({-3, 0, 0}, {-3, 22, 0}, {0.6f, 0.6f}, palette::mustard);
                m.beam({3, 0, 0}, {3, 22, 0}, {0.6f, 0.6f}, palette::mustard);
                m.beam({-3, 22, -12}, {-3, 22, 14}, {0.8f, 0.8f}, palette::mustard);
                m.box({0, 21, 0}, {7, 2.5f, 3}, palette::mustard);
            }
            for (int i = 0; i < 8; ++i) {
                const Color colours[] = {palette::red, palette::teal, palette::navy, palette::orange};
                m.bevelledBox({-42.0f + i * 12.0f, 1.3f, 46}, {11, 2.6f, 2.5f}, 0.05f, colours[i % 4]);
                m.bevelledBox({-36.0f + i * 12.0f, 3.9f, 46}, {11, 2.6f, 2.5f}, 0.05f, colours[(i + 1) % 4]);
            }
            m.box({0, -0.6f, 70}, {200, 0.2f, 30}, rgb(0x3d6a80));  // the water beyond the quay
            break;
        case 1:  // flat-roofed houses and a water tower
            for (int i = 0; i < 6; ++i) {
                const float x = -45.0f + i * 18.0f;
                const Color plaster[] = {rgb(0xd4a878), rgb(0xe6cfa4), rgb(0xc88058)};
                m.box({x, 3, 50}, {12, 6, 9}, plaster[i % 3]);
                m.box({x, 6.2f, 50}, {12.4f, 0.4f, 9.4f}, plaster[i % 3].shaded(0.8f));
                m.box({x, 1.2f, 45.48f}, {1.4f, 2.4f, 0.06f}, palette::brown);
                for (const float w : {-3.5f, 3.5f}) m.box({x + w, 3.6f, 45.48f}, {1.2f, 1.0f, 0.06f}, palette::ink);
            }
            m.tube({44, 0, 44}, {44, 9, 44}, 0.3f, 0.3f, palette::brown);
            m.tube({44, 9, 44}, {44, 12, 44}, 2.2f, 2.2f, palette::grey);
            break;
        case 2:  // pines heavy with snow and a radar hut
            for (int i = 0; i < 12; ++i) {
                const Vec3 at{-50.0f + i * 9.0f, 0, 50.0f + static_cast<float>(i % 3) * 4};
                m.tube(at, at + Vec3{0, 2, 0}, 0.3f, 0.3f, palette::brown);
                m.taper(at + Vec3{0, 1.5f, 0}, {4, 4}, at + Vec3{0, 8, 0}, {0.2f, 0.2f}, palette::forest);
                m.taper(at + Vec3{0, 5, 0}, {2.6f, 2.6f}, at + Vec3{0, 9, 0}, {0.1f, 0.1f}, rgb(0xffffff));
            }
            m.box({40, 2.5f, -45}, {10, 5, 8}, rgb(0xa8402e));
            m.box({40, 5.1f, -45}, {10.4f, 0.3f, 8.4f}, rgb(0xf4f8ff));
            m.ellipsoid({40, 7, -45}, {3, 1.5f, 3}, rgb(0xeeeeee));
            // Timber cabins with snowed roofs before the pines, warm against the cold.
            for (const float x : {-26.0f, 0.0f, 26.0f}) {
                m.box({x, 2, 46}, {8, 4, 5}, rgb(0x9a4426));
                m.taper({x, 4, 46}, {8.6f, 5.6f}, {x, 6.2f, 46}, {8.6f, 0.2f}, rgb(0xf4f8ff));
                m.box({x - 2, 1.8f, 43.48f}, {1.4f, 1.2f, 0.06f}, {palette::lampLight, Surface::NightGlass});
                m.box({x + 2, 1.8f, 43.48f}, {1.4f, 1.2f, 0.06f}, {palette::lampLight, Surface::NightGlass});
            }
            break;
        case 3: {  // trees, tents and a watchtower
            for (int i = 0; i < 14; ++i) {
                const MeshBuilder::Frame frame = m.at({-52.0f + i * 8.0f, 0, 48.0f + static_cast<float>(i % 2) * 6});
                art::city::addTree(m, 9 + static_cast<float>(i % 3) * 2);
            }
            for (const float x : {-36.0f, 36.0f}) {
                m.taper({x, 0, -48}, {7, 6}, {x, 3.5f, -48}, {0.4f, 6}, palette::olive);
            }
            const MeshBuilder::Frame tower = m.at({46, 0, 46});
            for (const float x : {-1.5f, 1.5f}) {
                for (const float z : {-1.5f, 1.5f}) m.beam({x, 0, z}, {x, 8, z}, {0.3f, 0.3f}, palette::walnut);
            }
            m.box({0, 8.2f, 0}, {4, 0.4f, 4}, palette::walnut);
            m.taper({0, 9.5f, 0}, {4.6f, 4.6f}, {0, 11, 0}, {0.3f, 0.3f}, palette::leaf);
            break;
        }
        default:  // a row of lit buildings with shops, and street lamps
            for (int i = 0; i < 6; ++i) {
                const MeshBuilder::Frame frame = m.at({-45.0f + i * 18.0f, 0, 50});
                art::city::addBuilding(m, {.size = {16, 14.0f + static_cast<float>(i % 3) * 6, 10},
                                           .walls = i % 2 ? palette::brick : rgb(0x8a7a6a),
                                           .seed = static_cast<std::uint32_t>(i + 3)});
            }
            for (int i = 0; i < 5; ++i) {
                const MeshBuilder::Frame frame = m.at({-36.0f + i * 18.0f, 0, -44});
                art::city::addStreetLamp(m);
            }
            for (const Vec3& at : sideLamps) {
                const MeshBuilder::Frame frame = m.at(at, {0, at.x < 0 ? -90.0f : 90.0f, 0});
                art::city::addStreetLamp(m);
            }
            break;
    }
    (void)style;
}

}  // namespace

const ArenaPlan& arenaPlan(int band) {
    static const std::array<ArenaPlan, bandCount> plans = [] {
        std::array<ArenaPlan, bandCount> all;
        for (int b = 0; b < bandCount; ++b) all[static_cast<std::size_t>(b)] = planFor(b);
        return all;
    }();
    return plans[static_cast<std::size_t>(band)];
}

/// Gives the world the sky of the arena that is shown; the hidden ones never run.
class ArenaSky : public Component {
public:
    Environment::Look look;
    bool fog = true;

private:
    void frame() override {
        Environment& environment = service<Environment>();
        environment.look = look;
        environment.fog = fog;
        setEnabled(false);
    }
};

Object& buildArena(World& world, int band) {
    const Style& style = styles()[static_cast<std::size_t>(band)];
    const ArenaPlan& plan = arenaPlan(band);
    Object& root = world.create(style.name);
    root.setPosition(plan.origin);
    ArenaSky& sky = root.add<ArenaSky>();
    sky.look = style.sky;
    root.addChild("Sun", {}, style.sunEuler).add<Sun>().intensity = band == 4 ? 0.25f : 1.2f;

    Object& solids = root.addChild("Solids");
    Object& ground = solids.addChild("Ground", {0, -0.5f, 0});
    ground.add<BoxCollider>(Vec3{half * 2 + 40, 1, half * 2 + 40});

    MeshBuilder m;
    m.box({0, -0.5f, 0}, {half * 2 + 120, 1, half * 2 + 120}, style.ground);
    // Markings on the ground, so that distance and speed read: lines for the dock and the street, patches elsewhere.
    for (int i = -3; i <= 3; ++i) {
        // The dock's are painted yellow lines; the snow's are blue-shadowed tracks.
        const bool lines = band == 0 || band == 4;
        const Color mark = band == 4   ? palette::paper
                           : band == 0 ? palette::mustard
                           : band == 2 ? rgb(0xc4d4ea)
                                       : style.ground.shaded(0.85f);
        m.box({static_cast<float>(i) * 12, 0.01f, 0}, {lines ? 0.3f : 4, 0.02f, half * 2}, mark);
    }
    // The walls round the arena keep the player in.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float offset = side % 2 ? half : -half;
        const Vec3 centre = alongX ? Vec3{0, 1.5f, offset} : Vec3{offset, 1.5f, 0};
        const Vec3 size = alongX ? Vec3{half * 2 + 1, 3, 1} : Vec3{1, 3, half * 2 + 1};
        m.box(centre, size, style.wall);
        solid(solids, centre, size);
    }
    // Cover across the way from the start to the soldiers.
    const std::array<Vec3, 10> cover{{{-9, 0, -20},
                                      {9, 0, -14},
                                      {-22, 0, -6},
                                      {22, 0, -2},
                                      {-6, 0, -2},
                                      {6, 0, 4},
                                      {-16, 0, 20},
                                      {16, 0, 20},
                                      {-30, 0, 10},
                                      {30, 0, 10}}};
    for (std::size_t i = 0; i < cover.size(); ++i)
        coverPiece(m, solids, style, band, cover[i], i % 3 == 2 ? 90.0f : 0.0f, coverColour(style, band, i));
    scenery(m, style, band);

    Object& look = root.addChild("Scenery");
    MeshRenderer& renderer = look.add<MeshRenderer>(m.build());
    renderer.isStatic = true;
    if (band == 4) {
        for (int i = 0; i < 5; ++i) {
            Lamp& lamp = root.addChild("Lamp", {-36.0f + i * 18.0f, 5.5f, -43}).add<Lamp>();
            lamp.height = 5.5f;
            lamp.radius = 9;
        }
        for (const Vec3& at : sideLamps) {
            Lamp& lamp = root.addChild("Lamp", at + Vec3{at.x < 0 ? 1.2f : -1.2f, 5.5f, 0}).add<Lamp>();
            lamp.height = 5.5f;
            lamp.radius = 8;
        }
    }
    return root;
}

}  // namespace vx::soldier
