/*
 * Builds the city's street furniture, buildings and road from simple solids appended to the
 * caller's builder. No state is kept between calls: a piece depends on its arguments alone, and a
 * building's variety comes from hashing its seed. Y is up from the ground at 0 and street fronts
 * look towards -Z, so a more negative z stands further out. As used here, block and facade take
 * the centre of their base while box takes its middle, which matters when one is swapped for the
 * other.
 */
#include "content/art/city/city_kit.h"

#include <cmath>

#include "content/art/palette.h"

namespace vx::art::city {

namespace {

constexpr float storey = 3.2f;
constexpr float bay = 2.8f;  ///< window spacing along a facade

/// A small repeatable sequence from the seed, so that the same spec always builds the same roof.
float pick(std::uint32_t seed, int salt) {
    // The multiplications rely on unsigned wrap-around. The salt gives each roof feature its own
    // number: 1 and 2 place the hut, 3 and 4 decide on tank and antenna, 10, 11, 20 and 21 place
    // the vents. A new feature needs an unused salt, or it will vary in step with an old one.
    std::uint32_t x = seed * 2654435761U + static_cast<std::uint32_t>(salt) * 40503U;
    x ^= x >> 15;
    x *= 2246822519U;
    x ^= x >> 13;
    // The result runs from 0 to 0.999 in steps of 0.001 and does not reach 1.
    return static_cast<float>(x % 1000U) / 1000.0f;
}

const Paint metal{palette::graphite, Surface::Metal};

}  // namespace

void addBuilding(MeshBuilder& m, const BuildingSpec& spec) {
    const Vec3 s = spec.size;
    const float ground = spec.shopFloor ? 4.0f : 0.0f;
    // The remainder chooses among four window looks, so seeds 1 and 5 share one while their roofs
    // may differ.
    const Paint walls{spec.walls, Surface::Facade, static_cast<std::uint8_t>(spec.seed % 4)};
    const Paint trim{spec.walls.shaded(0.78f)};
    const Paint light{mix(spec.walls, palette::paper, 0.45f)};
    // The cell is as large as the whole front and the paint is not a facade one, as the windows of
    // this storey come from a shop front.
    if (spec.shopFloor) m.facade({0, 0, 0}, {s.x, ground, s.z}, {s.x, ground}, Paint{spec.walls.shaded(0.85f)});
    m.facade({0, ground, 0}, {s.x, s.y - ground, s.z}, {bay, storey}, walls);
    // A plinth band over the shop floor, a cornice and a parapet round the roof.
    if (spec.shopFloor) m.block({0, ground - 0.2f, 0}, {s.x + 0.3f, 0.4f, s.z + 0.3f}, light);
    m.block({0, s.y - 0.35f, 0}, {s.x + 0.5f, 0.35f, s.z + 0.5f}, light);
    m.tile({0, s.y - 0.001f, 0}, {s.x, s.z}, Paint{rgb(0x9a948a)});
    const float t = 0.25f;
    m.block({0, s.y, -s.z * 0.5f + t * 0.5f}, {s.x, 0.9f, t}, trim);
    m.block({0, s.y, s.z * 0.5f - t * 0.5f}, {s.x, 0.9f, t}, trim);
    // The side parapets are shorter by two thicknesses and butt against the front and back ones,
    // so that no faces overlap at the corners: a depth of 12 gives 11.5.
    m.block({-s.x * 0.5f + t * 0.5f, s.y, 0}, {t, 0.9f, s.z - 2 * t}, trim);
    m.block({s.x * 0.5f - t * 0.5f, s.y, 0}, {t, 0.9f, s.z - 2 * t}, trim);
    // On the roof: a stairwell hut, a water tank on legs, vents and an antenna, each where the seed puts it.
    const float x0 = (pick(spec.seed, 1) - 0.5f) * (s.x - 5);
    // The 5 m taken off keeps the hut inside the parapet. At a depth of 12 the offset stays within
    // 3.5 of the middle, so the 2.8 deep hut reaches 4.9 at most, short of the parapet's inner
    // face at 5.75.
    const float z0 = (pick(spec.seed, 2) - 0.5f) * (s.z - 5);
    m.block({x0, s.y, z0}, {2.4f, 2.6f, 2.8f}, Paint{spec.walls.shaded(0.9f)});
    m.block({x0, s.y + 2.6f, z0}, {2.7f, 0.15f, 3.1f}, trim);
    // The hut's front is 1.4 from its middle, so the door, centred at 1.41 and 0.02 thick, stands
    // just proud of it and stays visible.
    m.block({x0 + 0.4f, s.y, z0 - 1.41f}, {0.9f, 2.0f, 0.02f}, Paint{palette::brown});
    // About two seeds in three pass this and get a tank.
    if (pick(spec.seed, 3) > 0.35f) {
        // The tank goes to the other side of the roof's middle from the hut: a hut at 3 puts it at
        // -2.4.
        const float x1 = -x0 * 0.8f;
        const float z1 = -z0 * 0.8f;
        for (const float dx : {-0.8f, 0.8f})
            m.beam({x1 + dx, s.y, z1}, {x1 + dx, s.y + 1.4f, z1}, {0.12f, 0.12f}, metal);
        m.tube({x1, s.y + 1.4f, z1}, {x1, s.y + 3.4f, z1}, 1.1f, 1.1f, Paint{palette::brown.shaded(1.2f)}, 8);
        m.tube({x1, s.y + 3.4f, z1}, {x1, s.y + 3.9f, z1}, 1.15f, 0.1f, Paint{palette::charcoal}, 8, Shading::Flat);
    }
    for (int vent = 0; vent < 2; ++vent) {
        const float x = (pick(spec.seed, 10 + vent) - 0.5f) * (s.x - 3);
        const float z = (pick(spec.seed, 20 + vent) - 0.5f) * (s.z - 3);
        m.block({x, s.y, z}, {1.0f, 0.7f, 1.0f}, Paint{palette::silver, Surface::Metal});
        m.block({x, s.y + 0.7f, z}, {1.2f, 0.08f, 1.2f}, metal);
    }
    // The mast starts at 2.75, the top of the hut's roof slab (2.6 + 0.15), so it has to share the
    // hut's x0 and z0.
    if (pick(spec.seed, 4) > 0.5f) {
        m.tube({x0, s.y + 2.75f, z0}, {x0, s.y + 6.5f, z0}, 0.05f, 0.03f, metal, 5);
        m.beam({x0 - 0.6f, s.y + 5.5f, z0}, {x0 + 0.6f, s.y + 5.5f, z0}, {0.04f, 0.04f}, metal);
        m.box({x0, s.y + 6.55f, z0}, Vec3{0.12f}, Paint{palette::red, Surface::NightGlow});
    }
}

void addShopFront(MeshBuilder& m, Shop shop, float width) {
    struct Look {
        Color awningA, awningB, sign, frame;
    };
    // Indexed by the value of Shop, so the rows must keep the order of the enum, and a new kind of
    // shop needs a row here.
    static constexpr Look looks[] = {
        {rgb(0x2f7f5a), palette::cream, rgb(0x2f7f5a), palette::walnut},   // cafe
        {rgb(0x2b3a55), rgb(0x2b3a55), rgb(0xd9a93a), palette::charcoal},  // bank
        {palette::red, palette::paper, rgb(0x6f9a4a), palette::forest},    // grocery
        {palette::rose, palette::paper, rgb(0x6b4a72), palette::plum},     // dress shop
    };
    const Look& look = looks[static_cast<int>(shop)];
    // Posts and door keep their sizes and only the window stretches. A width of 6 gives w = 3:
    // window from -2.6 to 1.2, jamb to 1.5, door to 2.5, end post to 3. The width must exceed 2.2
    // for any window to remain.
    const float w = width * 0.5f;
    const float front = -0.02f;
    // Shop window and door, in frames.
    m.quad({-w + 0.4f, 0.5f, front - 0.01f}, {-w + 0.4f, 3.0f, front - 0.01f}, {w - 1.8f, 3.0f, front - 0.01f},
           {w - 1.8f, 0.5f, front - 0.01f}, Paint{palette::glass, Surface::NightGlass});
    m.quad({w - 1.5f, 0.0f, front - 0.01f}, {w - 1.5f, 2.6f, front - 0.01f}, {w - 0.5f, 2.6f, front - 0.01f},
           {w - 0.5f, 0.0f, front - 0.01f}, Paint{palette::glass.shaded(0.8f), Surface::NightGlass});
    m.box({0, 0.25f, front - 0.1f}, {width, 0.5f, 0.2f}, Paint{look.frame});
    m.box({-w + 0.2f, 1.75f, front - 0.08f}, {0.4f, 3.5f, 0.16f}, Paint{look.frame});
    m.box({w - 1.65f, 1.75f, front - 0.08f}, {0.3f, 3.5f, 0.16f}, Paint{look.frame});
    m.box({w - 0.25f, 1.75f, front - 0.08f}, {0.5f, 3.5f, 0.16f}, Paint{look.frame});
    // The sign board above, lit at night.
    m.box({0, 3.45f, front - 0.12f}, {width - 0.6f, 0.8f, 0.24f}, Paint{look.sign, Surface::NightGlow});
    // The sign's face lies 0.24 out from the front, and this plate covers 0.24 to 0.26, so it
    // shows on top.
    m.box({0, 3.45f, front - 0.25f}, {width * 0.5f, 0.3f, 0.02f}, Paint{palette::paper, Surface::NightGlow});
    if (shop == Shop::Bank) {
        // No awning: a stone surround and a cash machine in the wall beside the door.
        m.box({0, 4.0f, front - 0.15f}, {width + 0.2f, 0.3f, 0.3f}, Paint{palette::pavement});
        m.box({-w + 1.2f, 1.3f, front - 0.15f}, {0.8f, 1.5f, 0.3f}, Paint{palette::silver, Surface::Metal});
        m.box({-w + 1.2f, 1.6f, front - 0.31f}, {0.5f, 0.35f, 0.02f}, Paint{palette::sky, Surface::Glow});
        m.box({-w + 1.2f, 1.2f, front - 0.36f}, {0.5f, 0.05f, 0.2f}, Paint{palette::charcoal});
        m.box({-w + 1.2f, 2.25f, front - 0.2f}, {0.8f, 0.3f, 0.1f}, Paint{palette::mustard, Surface::NightGlow});
        // Leaving here skips the awning; the props below have no case for a bank.
        return;
    }
    // A striped awning sloping out over the pavement.
    const int stripes = std::max(2, static_cast<int>(width / 0.6f));
    // The count is rounded down and the stripes widened to fill the front exactly: a width of 5
    // gives 8 stripes of 0.625.
    const float stripe = width / static_cast<float>(stripes);
    for (int i = 0; i < stripes; ++i) {
        const float x = -w + stripe * static_cast<float>(i);
        const Paint paint{i % 2 ? look.awningB : look.awningA};
        m.quad({x, 2.6f, -1.6f}, {x, 3.05f, -0.05f}, {x + stripe, 3.05f, -0.05f}, {x + stripe, 2.6f, -1.6f}, paint);
        // The same four corners in the opposite order face downwards, giving the awning a darker
        // underside for people beneath it.
        m.quad({x + stripe, 2.6f, -1.6f}, {x + stripe, 3.05f, -0.05f}, {x, 3.05f, -0.05f}, {x, 2.6f, -1.6f},
               Paint{(i % 2 ? look.awningB : look.awningA).shaded(0.7f)});
        // A valance hanging 0.25 from the outer edge, in the colour of its stripe.
        m.quad({x, 2.35f, -1.6f}, {x, 2.6f, -1.6f}, {x + stripe, 2.6f, -1.6f}, {x + stripe, 2.35f, -1.6f}, paint);
    }
    if (shop == Shop::Cafe) {
        for (const float x : {-w + 1.5f, -w + 3.5f}) {
            m.tube({x, 0, -1.0f}, {x, 0.72f, -1.0f}, 0.04f, 0.04f, metal, 5);
            m.tube({x, 0.72f, -1.0f}, {x, 0.76f, -1.0f}, 0.4f, 0.4f, Paint{palette::paper}, 8);
            for (const float dx : {-0.6f, 0.6f}) {
                m.box({x + dx, 0.45f, -1.0f}, {0.4f, 0.05f, 0.4f}, Paint{palette::walnut});
                // At 1.3 times the seat's offset, 0.78 against 0.6, the back stands on the seat's
                // outer edge, so both chairs face the table.
                m.box({x + dx * 1.3f, 0.7f, -1.0f}, {0.05f, 0.5f, 0.4f}, Paint{palette::walnut});
                m.beam({x + dx, 0, -1.0f}, {x + dx, 0.45f, -1.0f}, {0.04f, 0.04f}, metal);
            }
        }
    } else if (shop == Shop::Grocery) {
        for (int i = 0; i < 3; ++i) {
            const float x = -w + 1.0f + static_cast<float>(i) * 1.1f;
            // Crates 0.9 wide every 1.1 leave gaps of 0.2. The fruit is slightly smaller than the
            // crate's 0.9 by 0.5 top, so a rim shows round it.
            m.taper({x, 0.0f, -0.6f}, {0.9f, 0.7f}, {x, 0.8f, -0.6f}, {0.9f, 0.5f}, Paint{palette::tan});
            const Color fruit = i == 0 ? palette::red : i == 1 ? palette::orange : palette::leaf;
            m.block({x, 0.8f, -0.6f}, {0.8f, 0.12f, 0.45f}, Paint{fruit});
        }
    } else if (shop == Shop::DressShop) {
        for (int i = 0; i < 2; ++i) {
            // The positive z of the dresses puts them inside, behind the window glass at -0.03.
            const float x = -w + 1.5f + static_cast<float>(i) * 1.4f;
            m.tube({x, 0.5f, 0.4f}, {x, 1.5f, 0.4f}, 0.03f, 0.03f, metal, 5);
            m.tube({x, 1.0f, 0.4f}, {x, 1.9f, 0.4f}, 0.32f, 0.16f, Paint{i ? palette::red : palette::teal}, 8);
            m.ellipsoid({x, 2.05f, 0.4f}, Vec3{0.1f}, Paint{palette::paper}, 6);
        }
    }
}

void addPrisonWall(MeshBuilder& m, float length) {
    const Paint concrete{rgb(0xb8b2a6)};
    // The wall starts at x = 0 and runs to its length, unlike the road and shop front, which are
    // centred on the origin.
    m.block({length * 0.5f, 0, 0}, {length, 5.0f, 0.6f}, concrete);
    m.block({length * 0.5f, 5.0f, 0}, {length, 0.2f, 0.8f}, Paint{rgb(0x9c968a)});
    // Posts stand every 3 m from the start: a length of 10 has them at 0, 3, 6 and 9, and the
    // wires run on to 10.
    for (float x = 0; x <= length; x += 3.0f) {
        m.beam({x, 5.2f, 0}, {x, 6.6f, -0.3f}, {0.06f, 0.06f}, metal);
    }
    for (const float y : {5.6f, 6.0f, 6.4f}) {
        // The posts lean 0.3 outwards over their 1.4 of height, and each wire is shifted by the
        // same slope to touch them: at y = 6.0 it lies at z = -0.17.
        m.beam({0, y, -0.3f * (y - 5.2f) / 1.4f}, {length, y, -0.3f * (y - 5.2f) / 1.4f}, {0.025f, 0.025f}, metal);
    }
    // The watchtower at the far end: four legs, a cabin with windows all round and a roof.
    const Vec3 t{length + 2.0f, 0, 0};
    // The legs lean inwards, from 1.4 off the middle at the ground to 1.12 at 8 m, and so end well
    // under the 3.2 wide cabin.
    for (const float dx : {-1.4f, 1.4f}) {
        for (const float dz : {-1.4f, 1.4f})
            m.beam(t + Vec3{dx, 0, dz}, t + Vec3{dx * 0.8f, 8, dz * 0.8f}, {0.25f, 0.25f}, concrete);
    }
    m.block(t + Vec3{0, 8, 0}, {3.2f, 1.0f, 3.2f}, concrete);
    m.block(t + Vec3{0, 9, 0}, {3.0f, 1.4f, 3.0f}, Paint{palette::glass, Surface::NightGlass});
    m.taper(t + Vec3{0, 10.4f, 0}, {3.8f, 3.8f}, t + Vec3{0, 11.4f, 0}, {0.4f, 0.4f}, Paint{palette::charcoal});
    m.box(t + Vec3{-1.6f, 10.2f, -1.6f}, {0.4f, 0.3f, 0.4f}, Paint{palette::lampLight, Surface::NightGlow});
}

void addGovernmentBuilding(MeshBuilder& m) {
    const Paint stone{rgb(0xe6dccb)};
    const Paint shade{rgb(0xcfc3ad)};
    // Five steps of 0.25 climb to 1.25, the height of the podium. Each is 6 m deep, so that it
    // reaches the podium's front at z = -5 and leaves no gap behind its visible edge.
    for (int step = 0; step < 5; ++step) {
        const float s = static_cast<float>(step);
        m.block({0, s * 0.25f, -8.0f + s * 0.4f}, {30.0f - s * 0.6f, 0.25f, 6.0f}, shade);
    }
    m.block({0, 0, 4}, {32, 1.25f, 18}, shade);
    m.facade({0, 1.25f, 6}, {28, 12, 12}, {3.5f, 4.0f}, Paint{rgb(0xe6dccb), Surface::Facade, 3});
    m.tile({0, 13.25f, 6}, {28, 12}, shade);
    // The portico: columns on a stylobate, an entablature and a pediment.
    for (int i = 0; i < 8; ++i) {
        // Eight columns 3 m apart run from -10.5 to 10.5, even about the middle. Shaft, capital
        // and entablature stack at 11.0 and 11.3, so changing one height means moving the others.
        const float x = -10.5f + 3.0f * static_cast<float>(i);
        m.tube({x, 1.25f, -4.0f}, {x, 11.0f, -4.0f}, 0.55f, 0.48f, stone, 10);
        m.box({x, 11.15f, -4.0f}, {1.3f, 0.3f, 1.3f}, shade);
        m.box({x, 1.4f, -4.0f}, {1.3f, 0.3f, 1.3f}, shade);
    }
    m.box({0, 11.9f, -1.0f}, {24, 1.2f, 7}, stone);
    // The outline is given in z and y and swept along x, which makes a ledge 24.4 wide over the 24
    // wide entablature.
    m.extrude({{-4.5f, 12.5f}, {-4.5f, 13.0f}, {-4.5f + 7.0f, 13.0f}, {2.5f, 12.5f}}, 24.4f, shade);
    {
        // The sweep runs along x, so the frame is turned a quarter for the gable to face the
        // street and run 7.2 back. The inner braces end the turn before the flagpole is drawn.
        const auto turned = m.at({0, 12.5f, -1.0f}, {0, 90, 0});
        m.extrude({{-12.2f, 0}, {12.2f, 0}, {0, 3.0f}}, 7.2f, stone);
    }
    m.tube({0, 13.25f, 8}, {0, 19, 8}, 0.06f, 0.06f, metal, 5);
    // Centred half its width from the pole, so that its edge touches it.
    m.box({0.7f, 18.4f, 8}, {1.4f, 0.9f, 0.02f}, Paint{palette::red});
}

void addRoad(MeshBuilder& m, float length, float width, bool crossing) {
    const float h = length * 0.5f;
    const float w = width * 0.5f;
    m.tile({0, 0, 0}, {width, length}, Paint{palette::asphalt});
    const Paint marking{palette::paper};
    // The marks are 3 m long with 3 m gaps, and one that would run past the end is left out: a
    // length of 30 gives five, starting at -14, -8, -2, 4 and 10.
    for (float z = -h + 1.0f; z + 3.0f < h; z += 6.0f) {
        // Tested on the middle of the mark. One that is kept stays at least 3 m from the centre,
        // clear of the stripes, which end at 2, and of the stop line at 2.75.
        if (crossing && std::abs(z + 1.5f) < 4.5f) continue;
        // Raised 0.01 over the asphalt, since two surfaces at one height would flicker.
        m.tile({0, 0.01f, z + 1.5f}, {0.15f, 3.0f}, marking);
    }
    if (crossing) {
        // Half a metre of paint, half a metre of road: a width of 8 gives seven stripes, the first
        // at -3.5 and the last at 2.5.
        for (float x = -w + 0.5f; x < w - 0.5f; x += 1.0f) m.tile({x + 0.25f, 0.01f, 0}, {0.5f, 4.0f}, marking);
        m.tile({0, 0.01f, -2.6f}, {width - 0.4f, 0.3f}, marking);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Kerb and pavement lie outside the given width, adding 3.2 on either side. The kerb is
        // 0.01 higher than the pavement and meets it edge to edge.
        m.block({side * (w + 0.1f), 0, 0}, {0.2f, 0.15f, length}, Paint{palette::kerb});
        m.block({side * (w + 1.7f), 0, 0}, {3.0f, 0.14f, length}, Paint{palette::pavement});
        m.tile({side * (w - 0.25f), 0.01f, 0}, {0.1f, length}, Paint{palette::amber.shaded(0.9f)});
    }
}

void addStreetLamp(MeshBuilder& m) {
    const Paint pole{palette::charcoal, Surface::Metal};
    m.tube({0, 0, 0}, {0, 0.4f, 0}, 0.14f, 0.1f, pole, 8);
    m.tube({0, 0.4f, 0}, {0, 5.6f, 0}, 0.07f, 0.05f, pole, 6);
    m.beam({0, 5.5f, 0}, {0, 5.8f, -1.0f}, {0.06f, 0.06f}, pole);
    m.taper({0, 5.62f, -1.2f}, {0.3f, 0.5f}, {0, 5.85f, -1.1f}, {0.2f, 0.4f}, pole);
    // The lit panel closes the underside of the head at 5.62, and the arm carries it 1.2 towards
    // -Z, so the post belongs behind the kerb.
    m.box({0, 5.6f, -1.2f}, {0.26f, 0.04f, 0.44f}, Paint{palette::lampLight, Surface::NightGlow});
}

void addTree(MeshBuilder& m, float height) {
    m.tube({0, 0, 0}, {0, height * 0.45f, 0}, 0.16f, 0.1f, Paint{palette::brown}, 6);
    const Paint leaves{palette::leaf, Surface::Matte, 1};
    // The crown's lowest point is at 0.34 of the height and the trunk ends at 0.45, so they
    // overlap for a tree of any size.
    m.ellipsoid({0, height * 0.62f, 0}, {height * 0.3f, height * 0.28f, height * 0.3f}, leaves, 8, Shading::Flat);
    m.ellipsoid({height * 0.12f, height * 0.82f, -height * 0.05f}, Vec3{height * 0.2f},
                Paint{palette::leaf.shaded(1.12f), Surface::Matte, 1}, 7, Shading::Flat);
    // The soil lies at 0.16 to show above the pavement that addRoad makes 0.14 high.
    m.tile({0, 0.16f, 0}, {1.2f, 1.2f}, Paint{palette::brown.shaded(0.8f)});
}

void addBench(MeshBuilder& m) {
    const Paint wood{palette::walnut};
    const Paint iron{palette::ink, Surface::Metal};
    for (int i = 0; i < 3; ++i) m.box({0, 0.45f, -0.15f + 0.13f * static_cast<float>(i)}, {1.6f, 0.04f, 0.1f}, wood);
    for (int i = 0; i < 2; ++i) m.box({0, 0.62f + 0.14f * static_cast<float>(i), 0.22f}, {1.6f, 0.1f, 0.04f}, wood);
    for (const float x : {-0.7f, 0.7f}) {
        m.box({x, 0.22f, 0}, {0.05f, 0.44f, 0.45f}, iron);
        m.box({x, 0.65f, 0.24f}, {0.05f, 0.45f, 0.04f}, iron);
    }
}

void addBin(MeshBuilder& m) {
    m.tube({0, 0, 0}, {0, 0.9f, 0}, 0.25f, 0.28f, Paint{palette::forest}, 8);
    m.tube({0, 0.9f, 0}, {0, 0.97f, 0}, 0.3f, 0.3f, Paint{palette::ink}, 8);
}

void addBollard(MeshBuilder& m) {
    m.tube({0, 0, 0}, {0, 0.85f, 0}, 0.1f, 0.1f, Paint{palette::charcoal, Surface::Metal}, 6);
    // The band is 5 mm wider than the post, or it would be hidden in it.
    m.tube({0, 0.7f, 0}, {0, 0.78f, 0}, 0.105f, 0.105f, Paint{palette::paper}, 6);
}

void addTrafficLight(MeshBuilder& m) {
    const Paint pole{palette::charcoal, Surface::Metal};
    m.tube({0, 0, 0}, {0, 3.0f, 0}, 0.07f, 0.06f, pole, 6);
    m.box({0, 3.45f, 0}, {0.34f, 0.95f, 0.26f}, Paint{palette::ink});
    const Color lamps[] = {palette::red, palette::amber, rgb(0x3fbf6a)};
    for (int i = 0; i < 3; ++i) {
        // The lamps go down from red at 3.75 to green at 3.15 and stand 0.015 out of the housing's
        // face.
        const float y = 3.75f - 0.3f * static_cast<float>(i);
        m.box({0, y, -0.135f}, {0.2f, 0.2f, 0.02f}, Paint{lamps[i], i == 0 ? Surface::Glow : Surface::NightGlow});
        m.box({0, y + 0.12f, -0.18f}, {0.26f, 0.03f, 0.1f}, Paint{palette::ink});
    }
}

void addFence(MeshBuilder& m, float length) {
    const Paint iron{palette::ink, Surface::Metal};
    m.beam({0, 0.1f, 0}, {length, 0.1f, 0}, {0.05f, 0.05f}, iron);
    m.beam({0, 1.05f, 0}, {length, 1.05f, 0}, {0.05f, 0.05f}, iron);
    // The added 0.01 keeps the end post when the length falls a hair short of a multiple of 0.25.
    // A length of 2 has nine posts.
    for (float x = 0; x <= length + 0.01f; x += 0.25f) m.beam({x, 0, 0}, {x, 1.15f, 0}, {0.03f, 0.03f}, iron);
}

void addSniperLedge(MeshBuilder& m, float width) {
    const Paint concrete{rgb(0xa9a398)};
    // Wall and coping together end exactly at sniperLedgeHeight, so a new coping thickness must
    // change in both lines.
    m.block({0, 0, 0}, {width, sniperLedgeHeight - 0.08f, 0.35f}, concrete);
    m.block({0, sniperLedgeHeight - 0.08f, 0}, {width + 0.1f, 0.08f, 0.45f}, Paint{rgb(0x8f897e)});
    // A sandbag at each end of the ledge, where the rifle rests between shots, and none in the middle where the
    // view goes out over it.
    for (const float x : {-1.25f, 1.25f}) {
        // The lower bag rests on the coping and the upper one sinks 0.03 into it. Their places do
        // not follow the width, which has to be about 2.9 or more to carry them.
        m.ellipsoid({x, sniperLedgeHeight + 0.09f, 0.05f}, {0.24f, 0.09f, 0.17f}, Paint{palette::sand.shaded(0.9f)}, 7);
        m.ellipsoid({x, sniperLedgeHeight + 0.22f, 0.05f}, {0.2f, 0.07f, 0.14f}, Paint{palette::sand.shaded(0.82f)}, 7);
    }
    // The mat covers z from 0.2 to 2.2, on the roof side of the wall.
    m.tile({0, 0.01f, 1.2f}, {1.0f, 2.0f}, Paint{palette::olive});
}

}  // namespace vx::art::city
