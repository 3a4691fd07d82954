#include "content/scenes/soldier/arenas.h"

#include "content/art/city/city_kit.h"
#include "content/art/palette.h"
#include "content/scenes/soldier/arena_scenery.h"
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
    float sunIntensity = 1.2f;
};

Environment::Look dockSky() {
    Environment::Look look = Environment::day();
    look.haze = rgb(0xc8d4de);
    look.hazeDistance = 520;  // the far shore across the water fades, the quay does not
    return look;
}

/// A clear, deep sky over dry ground, warm and dusty at the horizon.
Environment::Look desertSky() {
    Environment::Look look = Environment::day();
    // The horizon's own colour is a pale blue, so that the mix up to the zenith stays blue; the warmth is the haze's,
    // which lies only along the skyline and over the far mesas.
    look.zenith = rgb(0x1c52a8);
    look.horizon = rgb(0xc4d6e8);
    look.haze = rgb(0xf0d2a0);
    look.hazeDistance = 380;
    look.cloudCover = 0.08f;
    look.skyAmbient = rgb(0x86a2c8);
    look.groundAmbient = rgb(0xb08a5c);
    look.lightTint = rgb(0xfff0d8);
    return look;
}

Environment::Look snowSky() {
    Environment::Look look = Environment::day();
    look.zenith = rgb(0x4f7cb0);
    look.horizon = rgb(0xd6e2f0);
    look.haze = rgb(0xc8d6e8);
    look.hazeDistance = 420;
    look.cloudCover = 0.35f;
    look.lightScale = 0.85f;
    look.lightTint = rgb(0xfff4e4);
    return look;
}

/// A low warm sun ahead, through a humid haze that turns the far trees gold; the forest stands against it in deep
/// greens, and the shade under it stays dark.
Environment::Look jungleSky() {
    Environment::Look look = Environment::day();
    look.zenith = rgb(0x4c82aa);
    look.horizon = rgb(0xe6dcae);
    look.haze = rgb(0xb4a464);
    look.hazeDistance = 380;
    look.cloudCover = 0.3f;
    look.skyAmbient = rgb(0x6e8a6a);
    look.groundAmbient = rgb(0x2e4422);
    look.lightScale = 0.95f;
    look.lightTint = rgb(0xffd49a);
    return look;
}

const std::array<Style, bandCount>& styles() {
    static const std::array<Style, bandCount> all{{
        {"Dockyard", rgb(0x8a8782), palette::graphite, palette::teal, palette::red, dockSky(), {45, -30, 0}},
        {"Desert Compound", palette::sand, rgb(0xc89a68), rgb(0x9a6a44), palette::olive, desertSky(), {60, 20, 0}},
        {"Snow Base", rgb(0xe4edf8), rgb(0x4a3424), rgb(0x4c5a6a), palette::orange, snowSky(), {30, -60, 0}},
        {"Jungle Camp",
         rgb(0x2f4c22),
         rgb(0x3b2a1c),
         palette::walnut,
         palette::forest,
         jungleSky(),
         {24, 195, 0},
         1.0f},
        {"Night Street",
         palette::asphalt,
         palette::brick,
         palette::charcoal,
         palette::wine,
         Environment::night(),
         {40, 10, 0},
         0.25f},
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

/// Lamps hung on wires across the night street, high over the soldiers' posts, so that each post stands in light.
constexpr std::array<Vec3, 9> wireLamps{{{-16, 7, 12},
                                         {0, 7, 12},
                                         {16, 7, 12},
                                         {-22, 7, 26},
                                         {0, 7, 26},
                                         {22, 7, 26},
                                         {-12, 7, 34},
                                         {12, 7, 34},
                                         {28, 7, 34}}};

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
    root.addChild("Sun", {}, style.sunEuler).add<Sun>().intensity = style.sunIntensity;

    Object& solids = root.addChild("Solids");
    Object& ground = solids.addChild("Ground", {0, -0.5f, 0});
    ground.add<BoxCollider>(Vec3{half * 2 + 40, 1, half * 2 + 40});

    MeshBuilder m;
    MeshBuilder flat;  // drawn without shadows
    addGround(m, band, style.ground, half);
    // The walls round the arena keep the player in.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float offset = side % 2 ? half : -half;
        const Vec3 centre = alongX ? Vec3{0, 1.5f, offset} : Vec3{offset, 1.5f, 0};
        const Vec3 size = alongX ? Vec3{half * 2 + 1, 3, 1} : Vec3{1, 3, half * 2 + 1};
        addPerimeterWall(m, flat, band, centre, size, style.wall);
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
    for (std::size_t i = 0; i < cover.size(); ++i) {
        const float turn = i % 3 == 2 ? 90.0f : 0.0f;
        coverPiece(m, solids, style, band, cover[i], turn, coverColour(style, band, i));
        addCoverDressing(flat, band, cover[i], turn);
    }
    addScenery(m, flat, band, half);
    if (band == 4) {
        for (const Vec3& at : sideLamps) {
            const MeshBuilder::Frame frame = m.at(at, {0, at.x < 0 ? -90.0f : 90.0f, 0});
            art::city::addStreetLamp(m);
        }
        for (const float z : {12.0f, 26.0f, 34.0f}) {
            m.beam({-half, 7.4f, z}, {half, 7.4f, z}, {0.04f, 0.04f}, palette::ink);
            for (const float x : {-half, half}) m.beam({x, 3, z}, {x, 7.6f, z}, {0.15f, 0.15f}, palette::ink);
        }
        for (const Vec3& at : wireLamps) {
            m.beam(at + Vec3{0, 0.4f, 0}, at + Vec3{0, 0.1f, 0}, {0.03f, 0.03f}, palette::ink);
            m.taper(at - Vec3{0, 0.2f, 0}, {1.1f, 1.1f}, at + Vec3{0, 0.1f, 0}, {0.3f, 0.3f}, palette::graphite);
            m.ellipsoid(at - Vec3{0, 0.25f, 0}, {0.4f, 0.22f, 0.4f}, {palette::lampLight, Surface::NightGlow});
        }
    }

    Object& look = root.addChild("Scenery");
    MeshRenderer& renderer = look.add<MeshRenderer>(m.build());
    renderer.isStatic = true;
    if (!flat.empty()) {
        MeshRenderer& unshadowed = root.addChild("Unshadowed Scenery").add<MeshRenderer>(flat.build());
        unshadowed.isStatic = true;
        unshadowed.castsShadows = false;
    }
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
        for (const Vec3& at : wireLamps) {
            Lamp& lamp = root.addChild("Lamp", at).add<Lamp>();
            lamp.height = at.y;
            lamp.radius = 7;
        }
    }
    return root;
}

}  // namespace vx::soldier
