#include "content/scenes/soldier/arena_scenery.h"

#include <array>

#include "content/art/city/city_kit.h"
#include "content/art/palette.h"
#include "platform/base/random.h"

namespace vx::soldier {
namespace {

enum Band { Dockyard, Desert, Snow, Jungle, Night };

// The forest's greens, darkest first: the canopy is layered from them so that it reads deep rather than flat.
constexpr std::array<Color, 4> canopy{rgb(0x0f2812), rgb(0x163a1a), rgb(0x1e4a20), rgb(0x2a5a24)};
constexpr Color bark = rgb(0x33261c);

/// A harbour crane on its portal, slewed to work along the quay: its lattice jib rises at `luff` degrees from the
/// machinery house, held by stays from the A-frame, and lowers a container on its hoist.
void harbourCrane(MeshBuilder& m, Vec3 at, float luff, Color load) {
    const MeshBuilder::Frame frame = m.at(at);
    const Paint steel{palette::mustard, Surface::Gloss};
    const Paint dark{palette::charcoal, Surface::Metal};
    // The portal: four legs over the rails, braced, under a deck 10 units up.
    for (const float x : {-4.0f, 4.0f}) {
        for (const float z : {-3.5f, 3.5f}) {
            m.beam({x, 0, z}, {x, 10, z}, {0.7f, 0.7f}, steel);
            m.box({x, 0.4f, z}, {1.4f, 0.8f, 1.2f}, dark);  // the wheel bogie on the rail
        }
        m.beam({x, 10, -3.5f}, {x, 10, 3.5f}, {0.8f, 0.9f}, steel);
        m.beam({x, 1.5f, -3.5f}, {x, 9.5f, 3.5f}, {0.3f, 0.3f}, steel);
    }
    for (const float z : {-3.5f, 3.5f}) {
        m.beam({-4, 10, z}, {4, 10, z}, {0.8f, 0.9f}, steel);
        m.beam({-4, 7.5f, z}, {0, 9.8f, z}, {0.3f, 0.3f}, steel);
        m.beam({4, 7.5f, z}, {0, 9.8f, z}, {0.3f, 0.3f}, steel);
    }
    // The slewing ring, the machinery house with its cab, and the counterweight behind.
    m.tube({0, 10.4f, 0}, {0, 11, 0}, 3, 3, dark, 16);
    m.bevelledBox({-1, 12.8f, 0}, {7, 3.6f, 4.2f}, 0.1f, steel);
    m.box({-1, 14.7f, 0}, {7.2f, 0.2f, 4.4f}, palette::paper);
    m.bevelledBox({3.3f, 12.2f, 1.3f}, {1.8f, 2.2f, 1.6f}, 0.08f, steel);
    m.box({4.2f, 12.5f, 1.3f}, {0.06f, 1.1f, 1.3f}, palette::glass);
    m.box({-5.8f, 13, 0}, {2.6f, 3, 3.6f}, rgb(0x7d8288));
    // The A-frame over the house.
    const Vec3 apex{-1.5f, 24, 0};
    for (const float z : {-1.8f, 1.8f}) {
        m.beam({1.5f, 14.6f, z}, apex, {0.45f, 0.45f}, steel);
        m.beam({-4.5f, 14.6f, z}, apex, {0.45f, 0.45f}, steel);
    }
    // The jib: two lower chords and a top chord, narrowing to the head, laced every few units.
    const Vec3 pivot{2.5f, 13.5f, 0};
    const float angle = glm::radians(luff);
    const Vec3 along{std::cos(angle), std::sin(angle), 0};
    const Vec3 normal{-std::sin(angle), std::cos(angle), 0};
    constexpr float length = 26;
    const auto lower = [&](float side, float t) {
        return pivot + along * t + Vec3{0, 0, side * glm::mix(0.9f, 0.35f, t / length)};
    };
    const auto top = [&](float t) { return pivot + along * t + normal * glm::mix(1.8f, 0.4f, t / length); };
    for (const float side : {-1.0f, 1.0f}) m.beam(lower(side, 0), lower(side, length), {0.35f, 0.35f}, steel);
    m.beam(top(0), top(length), {0.35f, 0.35f}, steel);
    constexpr int bays = 9;
    for (int i = 0; i <= bays; ++i) {
        const float t = length * static_cast<float>(i) / bays;
        const float next = length * static_cast<float>(std::min(i + 1, bays)) / bays;
        m.beam(lower(-1, t), lower(1, t), {0.15f, 0.15f}, steel);
        for (const float side : {-1.0f, 1.0f}) {
            m.beam(lower(side, t), top(t), {0.15f, 0.15f}, steel);
            if (i < bays) m.beam(top(t), lower(side, next), {0.12f, 0.12f}, steel);
        }
    }
    m.box(pivot + along * length + normal * 0.2f, {1.2f, 1.2f, 1.0f}, steel);  // the jib's head with its sheaves
    // The stays from the apex to the head and back to the counterweight.
    m.beam(apex, top(length), {0.14f, 0.14f}, palette::ink);
    m.beam(apex, {-6.5f, 14.5f, 0}, {0.14f, 0.14f}, palette::ink);
    // The hoist: ropes down to a spreader and the container it holds.
    const Vec3 head = pivot + along * (length - 0.4f);
    const float spreaderY = 9.5f - at.y;
    for (const float z : {-0.3f, 0.3f}) {
        m.beam(head + Vec3{0, 0, z}, {head.x, spreaderY + 0.3f, z}, {0.05f, 0.05f}, palette::ink);
    }
    m.box({head.x, spreaderY + 0.2f, 0}, {6.2f, 0.3f, 0.6f}, palette::orange);
    m.bevelledBox({head.x, spreaderY - 1.3f, 0}, {6, 2.6f, 2.5f}, 0.05f, load);
    for (int rib = -2; rib <= 2; ++rib) {
        for (const float side : {-1.27f, 1.27f})
            m.box({head.x + rib * 1.2f, spreaderY - 1.3f, side}, {0.12f, 2.4f, 0.05f}, load.shaded(0.8f));
    }
}

/// A container ship moored beyond the quay, its bow at -X: hull, stacked bays and the bridge at the stern.
void containerShip(MeshBuilder& m, Vec3 at) {
    const MeshBuilder::Frame frame = m.at(at);
    constexpr float length = 84, beam = 14;
    const Color hull = rgb(0x263650), bottom = rgb(0x8c2a22);
    m.box({0, 3.5f, 0}, {length, 7, beam}, hull);
    m.box({0, -0.2f, 0}, {length + 0.1f, 1.4f, beam + 0.1f}, bottom);  // the red of the hull at the waterline
    // The bow: a square turned on its corner, so that the hull comes to a point.
    {
        const MeshBuilder::Frame bow = m.at({-length / 2, 0, 0}, {0, 45, 0});
        m.box({0, 3.9f, 0}, {beam * 0.7071f, 7.8f, beam * 0.7071f}, hull);
        m.box({0, -0.2f, 0}, {beam * 0.7071f + 0.1f, 1.4f, beam * 0.7071f + 0.1f}, bottom);
    }
    m.box({0, 7.05f, 0}, {length, 0.1f, beam + 0.2f}, palette::paper);  // the rail along the deck
    // The bays of containers, three tiers, of mixed owners' colours.
    constexpr std::array<Color, 6> owners{palette::red,  palette::teal, palette::mustard,
                                          palette::navy, rgb(0x7d8288), palette::orange};
    Random random{11};
    for (int bay = 0; bay < 9; ++bay) {
        const float x = -length / 2 + 8 + static_cast<float>(bay) * 6.4f;
        for (int tier = 0; tier < 3; ++tier) {
            for (const float z : {-3.2f, 3.2f}) {
                if (tier == 2 && random.chance(0.3f)) continue;
                const Color paint = random.pick(owners);
                const float y = 7.1f + 1.3f + static_cast<float>(tier) * 2.6f;
                m.box({x, y, z}, {6.1f, 2.55f, 6.3f}, paint);
                m.box({x, y, z - 3.16f}, {6.1f, 0.1f, 0.02f}, paint.shaded(0.7f));
            }
        }
    }
    // The bridge and its funnel at the stern.
    const float stern = length / 2 - 6;
    m.box({stern, 13, 0}, {8, 12, 12}, palette::paper);
    for (int deck = 0; deck < 4; ++deck)
        m.box({stern - 4.02f, 9 + static_cast<float>(deck) * 2.6f, 0}, {0.05f, 0.9f, 10.5f}, palette::ink);
    m.box({stern - 1, 19.3f, 0}, {6, 0.6f, 16}, palette::paper);  // the bridge wings
    m.box({stern + 2.5f, 21.5f, 0}, {2.6f, 4, 3}, palette::red);
    m.box({stern + 2.5f, 23.8f, 0}, {2.7f, 0.6f, 3.1f}, palette::ink);
}

/// A broad-leaved forest tree: a dark trunk flared at its roots, and a canopy of layered greens.
void forestTree(MeshBuilder& m, Vec3 at, float height, Random& random, int clumps = 4) {
    const MeshBuilder::Frame frame = m.at(at, {0, random.between(0, 360), 0});
    m.tube({0, 0, 0}, {0, 1.4f, 0}, 0.9f, 0.4f, bark, 5);
    m.tube({0, 1.4f, 0}, {0, height * 0.75f, 0}, 0.4f, 0.25f, bark, 5);
    // Clumps from half way up to the crown, so that the foliage is a mass that reaches down, not a parasol.
    const float spread = height * random.between(0.26f, 0.34f);
    for (int clump = 0; clump < clumps; ++clump) {
        const float turn = static_cast<float>(clump) * 1.6f + random.between(0, 1);
        const float up = random.between(0.5f, 0.95f);
        const Vec3 centre{std::cos(turn) * spread * 0.45f, height * up, std::sin(turn) * spread * 0.45f};
        const Paint leaves{canopy[static_cast<std::size_t>(clump % 2 + (up > 0.75f ? 1 : 0))], Surface::Matte, 1};
        m.ellipsoid(centre, {spread * 0.68f, height * 0.21f, spread * 0.68f}, leaves, 6, Shading::Flat);
    }
}

/// A palm: a leaning ringed trunk and a crown of drooping fronds.
void palm(MeshBuilder& m, Vec3 at, float height, Random& random, Color fronds = canopy[2]) {
    const MeshBuilder::Frame frame = m.at(at, {0, random.between(0, 360), 0});
    const float lean = random.between(0.05f, 0.12f);
    Vec3 from{};
    constexpr int segments = 5;
    for (int s = 1; s <= segments; ++s) {
        const float t = static_cast<float>(s) / segments;
        const Vec3 to{lean * height * t * t, height * t, 0};
        m.tube(from, to, glm::mix(0.3f, 0.18f, t - 0.2f), glm::mix(0.3f, 0.18f, t), rgb(0x5a4634), 6);
        from = to;
    }
    for (int f = 0; f < 8; ++f) {
        const float turn = static_cast<float>(f) * 0.785f + random.between(-0.15f, 0.15f);
        const Vec3 out{std::cos(turn), 0, std::sin(turn)};
        const Vec3 mid = from + out * 2.2f + Vec3{0, 0.8f, 0};
        const Paint leaf{f % 2 ? fronds : fronds.shaded(0.8f), Surface::Matte, 1};
        m.beam(from, mid, {0.9f, 0.06f}, leaf);
        m.beam(mid, mid + out * 2.2f - Vec3{0, 1.8f, 0}, {0.7f, 0.05f}, leaf);
    }
}

/// A low clump of undergrowth: broad leaves round a dark heart, blades standing up out of it.
void undergrowth(MeshBuilder& m, Vec3 at, float size, Random& random) {
    const MeshBuilder::Frame frame = m.at(at, {0, random.between(0, 360), 0}, Vec3{size});
    m.ellipsoid({0, 0.35f, 0}, {0.9f, 0.45f, 0.8f}, Paint{canopy[0], Surface::Matte, 1}, 6, Shading::Flat);
    for (int blade = 0; blade < 4; ++blade) {
        const float turn = static_cast<float>(blade) * 1.57f + random.between(0, 0.6f);
        const Vec3 out{std::cos(turn), 0, std::sin(turn)};
        m.beam({0, 0.3f, 0}, out * 1.1f + Vec3{0, random.between(0.6f, 1.1f), 0}, {0.35f, 0.04f},
               Paint{canopy[blade % 2 + 2], Surface::Matte, 1});
    }
}

/// A snow-loaded pine.
void pine(MeshBuilder& m, Vec3 at, float height) {
    m.tube(at, at + Vec3{0, height * 0.25f, 0}, 0.3f, 0.25f, palette::brown, 6);
    for (int tier = 0; tier < 3; ++tier) {
        const float base = height * (0.18f + 0.24f * static_cast<float>(tier));
        const float width = height * (0.5f - 0.12f * static_cast<float>(tier));
        m.taper(at + Vec3{0, base, 0}, {width, width}, at + Vec3{0, base + height * 0.36f, 0}, {0.15f, 0.15f},
                rgb(0x2c5540));
        m.taper(at + Vec3{0, base + height * 0.14f, 0}, {width * 0.62f, width * 0.62f},
                at + Vec3{0, base + height * 0.37f, 0}, {0.1f, 0.1f}, rgb(0xf4f8ff));
    }
}

/// Places round the arena beyond its walls, a ring `inner` to `outer` units from its centre, in a fixed order.
template <class Put>
void ring(float inner, float outer, int count, std::uint64_t seed, Put put) {
    Random random{seed};
    for (int i = 0; i < count; ++i) {
        const float side = random.between(-outer, outer);
        const float depth = random.between(inner, outer);
        Vec3 at;
        switch (i % 4) {
            case 0: at = {side, 0, depth}; break;
            case 1: at = {depth, 0, side}; break;
            case 2: at = {-depth, 0, side}; break;
            default: at = {side, 0, -depth}; break;
        }
        put(at, random);
    }
}

void dockyard(MeshBuilder& m, MeshBuilder& flat) {
    harbourCrane(m, {-34, 0, 52}, 28, palette::teal);
    harbourCrane(m, {18, 0, 52}, 16, palette::red);
    for (const float z : {48.5f, 55.5f}) m.box({0, 0.03f, z}, {200, 0.06f, 0.25f}, palette::graphite);  // the rails
    for (int i = 0; i < 8; ++i) {
        constexpr std::array<Color, 4> colours{palette::red, palette::teal, palette::navy, palette::orange};
        m.bevelledBox({-42.0f + i * 12.0f, 1.3f, 45}, {11, 2.6f, 2.5f}, 0.05f, colours[i % 4]);
        m.bevelledBox({-36.0f + i * 12.0f, 3.9f, 45}, {11, 2.6f, 2.5f}, 0.05f, colours[(i + 1) % 4]);
    }
    // The quay's edge, with its fenders and bollards, and the water and the far shore beyond.
    m.box({0, -1.2f, 58.5f}, {200, 2.4f, 1}, rgb(0x6d6a66));
    m.box({0, 0.06f, 57.7f}, {200, 0.12f, 0.4f}, palette::mustard);
    for (int i = -9; i <= 9; ++i) {
        const float x = static_cast<float>(i) * 10;
        m.tube({x, -0.4f, 59.1f}, {x, -1.6f, 59.1f}, 0.45f, 0.45f, palette::ink, 8);
        m.tube({x + 5, 0, 57.2f}, {x + 5, 0.6f, 57.2f}, 0.25f, 0.3f, palette::charcoal, 8);
    }
    flat.box({0, -1.4f, 200}, {600, 0.2f, 280}, {rgb(0x2f5a70), Surface::Glass});
    containerShip(m, {-20, -0.8f, 70});
    Random random{5};
    for (int i = 0; i < 26; ++i) {
        const float height = random.between(8, 30);
        flat.box({-250.0f + i * 20.0f, height / 2 - 1.3f, 330 + random.between(0, 20)},
                 {random.between(12, 19), height, 12}, rgb(0x8796a6).shaded(random.between(0.9f, 1.1f)));
    }
}

void desert(MeshBuilder& m, MeshBuilder& flat) {
    for (int i = 0; i < 6; ++i) {
        const float x = -45.0f + i * 18.0f;
        constexpr std::array<Color, 3> plaster{rgb(0xd4a878), rgb(0xe6cfa4), rgb(0xc88058)};
        const Color wall = plaster[static_cast<std::size_t>(i % 3)];
        m.box({x, 3, 50}, {12, 6, 9}, wall);
        m.box({x, 6.2f, 50}, {12.4f, 0.4f, 9.4f}, wall.shaded(0.8f));
        m.box({x, 1.2f, 45.48f}, {1.4f, 2.4f, 0.06f}, palette::brown);
        for (const float w : {-3.5f, 3.5f}) m.box({x + w, 3.6f, 45.48f}, {1.2f, 1.0f, 0.06f}, palette::ink);
        // The beams that carry the roof stick out of the walls, as in sun-dried brick.
        for (int beam = -2; beam <= 2; ++beam)
            m.box({x + beam * 2.4f, 5.4f, 45.2f}, {0.2f, 0.2f, 0.7f}, palette::walnut);
    }
    // The water tower, on four legs.
    for (const float x : {-1.4f, 1.4f}) {
        for (const float z : {-1.4f, 1.4f})
            m.beam({44 + x, 0, 44 + z}, {44 + x * 0.7f, 9, 44 + z * 0.7f}, {0.25f, 0.25f}, palette::walnut);
    }
    m.tube({44, 9, 44}, {44, 12.5f, 44}, 2.2f, 2.2f, {rgb(0xa8aab0), Surface::Metal}, 12);
    m.tube({44, 12.5f, 44}, {44, 13.4f, 44}, 2.3f, 0.2f, {rgb(0x8a8c92), Surface::Metal}, 12);
    Random random{7};
    for (int i = 0; i < 4; ++i)
        palm(m, {-50.0f + i * 28, 0, 57 + random.between(0, 4)}, random.between(9, 12), random, rgb(0x6a8a3a));
    // Dunes, and red mesas on the skyline.
    for (int i = 0; i < 9; ++i) {
        flat.ellipsoid({-160.0f + i * 40 + random.between(-8, 8), -2, random.between(85, 130)},
                       {random.between(25, 40), random.between(5, 9), random.between(14, 22)},
                       rgb(0xd8bc8c).shaded(random.between(0.92f, 1.04f)), 10);
    }
    for (int i = 0; i < 7; ++i) {
        const Vec3 at{-240.0f + i * 80 + random.between(-20, 20), 0, random.between(190, 260)};
        const float height = random.between(22, 40);
        const Vec2 foot{random.between(40, 70), random.between(30, 45)};
        flat.taper(at, foot, at + Vec3{0, height, 0}, foot * 0.7f, rgb(0xb46a44));
        flat.taper(at + Vec3{0, height, 0}, foot * 0.7f, at + Vec3{0, height + 3, 0}, foot * 0.64f, rgb(0xc88a5a));
    }
}

void snow(MeshBuilder& m, MeshBuilder& flat) {
    for (int i = 0; i < 12; ++i) pine(m, {-50.0f + i * 9.0f, 0, 50.0f + static_cast<float>(i % 3) * 4}, 9);
    Random random{3};
    ring(46, 70, 36, 13, [&](Vec3 at, Random& r) {
        if (at.z < 44) pine(m, at, r.between(7, 12));
    });
    // The radar hut, and timber cabins with snowed roofs before the pines, warm against the cold.
    m.box({40, 2.5f, -45}, {10, 5, 8}, rgb(0xa8402e));
    m.box({40, 5.1f, -45}, {10.4f, 0.3f, 8.4f}, rgb(0xf4f8ff));
    m.ellipsoid({40, 7, -45}, {3, 1.5f, 3}, rgb(0xeeeeee));
    for (const float x : {-26.0f, 0.0f, 26.0f}) {
        m.box({x, 2, 46}, {8, 4, 5}, rgb(0x9a4426));
        m.taper({x, 4, 46}, {8.6f, 5.6f}, {x, 6.2f, 46}, {8.6f, 0.2f}, rgb(0xf4f8ff));
        m.box({x - 2, 1.8f, 43.48f}, {1.4f, 1.2f, 0.06f}, {palette::lampLight, Surface::NightGlass});
        m.box({x + 2, 1.8f, 43.48f}, {1.4f, 1.2f, 0.06f}, {palette::lampLight, Surface::NightGlass});
        m.box({x + 3, 5.2f, 46}, {0.6f, 2, 0.6f}, palette::brick);  // the chimney
    }
    // Peaks on the skyline, rock below and snow above.
    for (int i = 0; i < 8; ++i) {
        const Vec3 at{-300.0f + i * 85 + random.between(-20, 20), -2, random.between(260, 330)};
        const float height = random.between(70, 120);
        const float foot = height * random.between(0.9f, 1.2f);
        flat.tube(at, at + Vec3{0, height, 0}, foot, 0.5f, rgb(0x5d6877), 7, Shading::Flat);
        flat.tube(at + Vec3{0, height * 0.55f, 0}, at + Vec3{0, height + 0.5f, 0}, foot * 0.46f, 0.2f, rgb(0xf4f8ff), 7,
                  Shading::Flat);
    }
}

void jungle(MeshBuilder& m, MeshBuilder& flat, float half) {
    // A wall of forest round the camp, taller at the back, with palms among the broad-leaved trees.
    ring(half + 3, half + 14, 76, 17, [&](Vec3 at, Random& random) {
        if (random.chance(0.2f))
            palm(m, at, random.between(9, 13), random);
        else
            forestTree(m, at, random.between(13, 19), random);
    });
    ring(half + 14, half + 40, 36, 37,
         [&](Vec3 at, Random& random) { forestTree(flat, at, random.between(20, 28), random, 3); });
    ring(half + 1.5f, half + 6, 30, 19,
         [&](Vec3 at, Random& random) { undergrowth(flat, at, random.between(1.2f, 2.2f), random); });
    // Undergrowth along the inner foot of the side and front walls, clear of the soldiers' rounds.
    Random random{23};
    for (int i = 0; i < 48; ++i) {
        const float along = random.between(-half + 2, half - 2);
        const float in = half - random.between(1.2f, 2.0f);
        const Vec3 at = i % 3 == 0 ? Vec3{along, 0, -in} : Vec3{i % 3 == 1 ? -in : in, 0, along};
        undergrowth(flat, at, random.between(0.5f, 0.9f), random);
    }
    // The tents behind the start and the watchtower in the far corner.
    for (const float x : {-36.0f, 36.0f}) m.taper({x, 0, -48}, {7, 6}, {x, 3.5f, -48}, {0.4f, 6}, palette::olive);
    const MeshBuilder::Frame tower = m.at({half + 4, 0, half + 4});
    for (const float x : {-1.5f, 1.5f}) {
        for (const float z : {-1.5f, 1.5f}) m.beam({x, 0, z}, {x * 0.8f, 9, z * 0.8f}, {0.3f, 0.3f}, bark);
    }
    m.box({0, 9.2f, 0}, {4, 0.4f, 4}, palette::walnut);
    for (const float z : {-1.9f, 1.9f}) m.box({0, 10, z}, {4, 1.2f, 0.15f}, palette::walnut);
    m.taper({0, 11.5f, 0}, {4.8f, 4.8f}, {0, 13, 0}, {0.3f, 0.3f}, rgb(0x8a7a4a));
}

/// A row of lit buildings with shops beyond the far wall, and street lamps behind the start.
void nightStreet(MeshBuilder& m) {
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
}

}  // namespace

void addGround(MeshBuilder& m, int band, Color ground, float half) {
    if (band == Dockyard) {
        // The quay ends in water a little beyond the far wall.
        m.box({0, -0.5f, -21}, {half * 2 + 120, 1, 158}, ground);
        for (int i = -3; i <= 3; ++i)
            m.box({static_cast<float>(i) * 12, 0.01f, 0}, {0.3f, 0.02f, half * 2}, palette::mustard);
        // The joints between the slabs of the quay.
        for (int i = -10; i <= 10; ++i) {
            m.box({static_cast<float>(i) * 8, 0.005f, 0}, {0.12f, 0.01f, half * 2}, ground.shaded(0.92f));
            m.box({0, 0.005f, static_cast<float>(i) * 8}, {half * 2, 0.01f, 0.12f}, ground.shaded(0.92f));
        }
        // Oil stains and patched slabs.
        Random random{41};
        for (int i = 0; i < 30; ++i) {
            const Vec3 at{random.between(-half, half), 0.008f + static_cast<float>(i) * 0.0002f,
                          random.between(-half, half)};
            const MeshBuilder::Frame frame = m.at(at, {0, random.between(0, 90), 0});
            m.tile({}, {random.between(1, 3.5f), random.between(1, 3)}, ground.shaded(random.between(0.8f, 0.9f)));
        }
        return;
    }
    m.box({0, -0.5f, 0}, {half * 2 + 120, 1, half * 2 + 120}, ground);
    if (band == Night || band == Snow) {
        // The street's lane lines; the snow's blue-shadowed tracks.
        const Color mark = band == Night ? palette::paper : rgb(0xc4d4ea);
        for (int i = -3; i <= 3; ++i)
            m.box({static_cast<float>(i) * 12, 0.01f, 0}, {band == Night ? 0.3f : 4, 0.02f, half * 2}, mark);
        return;
    }
    // Patches of darker and paler ground, scattered: trodden sand and scrub, or mud and moss under the trees.
    Random random{static_cast<std::uint64_t>(band) * 31 + 1};
    const std::array<Color, 3> patches = band == Desert ? std::array{rgb(0xc9ae80), rgb(0xe2d0a8), rgb(0xb89a6a)}
                                                        : std::array{rgb(0x3a3a1e), rgb(0x223e1c), rgb(0x2e4e24)};
    for (int i = 0; i < 70; ++i) {
        const Vec3 at{random.between(-half, half), 0.004f + static_cast<float>(i) * 0.0002f,
                      random.between(-half, half)};
        const MeshBuilder::Frame frame = m.at(at, {0, random.between(0, 90), 0});
        m.tile({}, {random.between(1.5f, 4), random.between(1.5f, 4)}, random.pick(patches));
    }
}

void addPerimeterWall(MeshBuilder& m, MeshBuilder& flat, int band, Vec3 centre, Vec3 size, Color wall) {
    m.box(centre, size, wall);
    const float top = centre.y + size.y / 2;
    const bool alongX = size.x > size.z;
    const float length = alongX ? size.x : size.z;
    const auto along = [&](float t, float y) {
        return alongX ? Vec3{centre.x + t, y, centre.z} : Vec3{centre.x, y, centre.z + t};
    };
    switch (band) {
        case Snow:
        case Jungle: {
            // A palisade of dark posts, pointed in the forest and capped with snow on the base.
            const float step = 1.0f;
            const int posts = static_cast<int>(length / step);
            Random random{static_cast<std::uint64_t>(centre.x * 7 + centre.z * 13 + 100)};
            for (int i = 0; i <= posts; ++i) {
                const float t = -length / 2 + static_cast<float>(i) * step;
                const float rise = random.between(0.2f, 0.6f);
                const Color post = wall.shaded(random.between(0.85f, 1.15f));
                flat.box(along(t, (top + rise) / 2), {0.8f, top + rise, 0.8f}, post);
                const Vec3 head = along(t, top + rise);
                if (band == Jungle)
                    flat.taper(head, {0.8f, 0.8f}, head + Vec3{0, 0.5f, 0}, {0.05f, 0.05f}, post);
                else
                    flat.taper(head, {0.9f, 0.9f}, head + Vec3{0, 0.18f, 0}, {0.6f, 0.6f}, rgb(0xf4f8ff));
            }
            if (band == Snow)
                m.box(along(0, 1.2f), alongX ? Vec3{length, 0.3f, 1.1f} : Vec3{1.1f, 0.3f, length}, rgb(0x2a2018));
            break;
        }
        default: {
            // A coping along the top and piers at intervals, in a paler shade.
            const Color trim = band == Night ? rgb(0x8a7a6a) : wall.shaded(1.2f);
            m.box(along(0, top + 0.1f), alongX ? Vec3{length, 0.2f, size.z + 0.2f} : Vec3{size.x + 0.2f, 0.2f, length},
                  trim);
            const float thickness = std::min(size.x, size.z) + 0.3f;
            for (float t = -length / 2; t <= length / 2; t += 8)
                m.box(along(t, top / 2 + 0.1f), Vec3{thickness, top + 0.2f, thickness}, trim);
            if (band == Dockyard) {
                // Yellow and black warning bands at the foot.
                for (float t = -length / 2; t < length / 2; t += 2) {
                    m.box(along(t + 0.5f, 0.3f), alongX ? Vec3{1, 0.6f, size.z + 0.04f} : Vec3{size.x + 0.04f, 0.6f, 1},
                          palette::mustard);
                }
            }
            break;
        }
    }
}

void addCoverDressing(MeshBuilder& m, int band, Vec3 at, float turn) {
    Random random{static_cast<std::uint64_t>(at.x * 31 + at.z * 7 + 1000)};
    const MeshBuilder::Frame frame = m.at(at, {0, turn, 0});
    for (const float end : {-1.0f, 1.0f}) {
        const Vec3 foot{end * random.between(3.0f, 3.6f), 0, random.between(-0.8f, 0.8f)};
        switch (band) {
            case Jungle: undergrowth(m, foot, random.between(0.95f, 1.3f), random); break;
            case Snow:
                m.ellipsoid(foot + Vec3{-end * 0.4f, 0, 0}, {1.2f, 0.5f, 1.0f}, rgb(0xf4f8ff), 8);
                m.ellipsoid({0, 0, end * 0.8f}, {2.6f, 0.35f, 0.6f}, rgb(0xeef3fa), 8);
                break;
            case Desert:
                for (int tuft = 0; tuft < 5; ++tuft) {
                    const float a = static_cast<float>(tuft) * 1.25f;
                    m.beam(foot, foot + Vec3{std::cos(a) * 0.5f, 0.5f, std::sin(a) * 0.5f}, {0.08f, 0.08f},
                           rgb(0x8a8a4a));
                }
                break;
            default: break;
        }
    }
}

void addScenery(MeshBuilder& m, MeshBuilder& flat, int band, float half) {
    switch (band) {
        case Dockyard: dockyard(m, flat); break;
        case Desert: desert(m, flat); break;
        case Snow: snow(m, flat); break;
        case Jungle: jungle(m, flat, half); break;
        default: nightStreet(m); break;
    }
}

}  // namespace vx::soldier
