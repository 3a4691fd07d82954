/*
 * Lays out a straight avenue along +Z from code alone, with blocks on both sides and a hotel
 * across its south end. Ground, blocks and hotel go through one helper that pairs a static mesh
 * with a box collider, while road, lamps and trees share a single mesh without one.
 */
#include "content/scenes/mission/stand_in_city.h"

#include "content/art/city/city_kit.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "services/names/tags.h"

namespace vx::stage {
namespace {

// `box` and `centre` are in the object's own space, so the collider turns with `heading`.
void solid(World& world, std::string_view name, MeshPtr mesh, Vec3 at, float heading, Vec3 box, Vec3 centre) {
    Object& object = world.create(name).setPosition(at).setEuler({0, heading, 0});
    MeshRenderer& renderer = object.add<MeshRenderer>(std::move(mesh));
    renderer.isStatic = true;
    object.setTag(tags::building);
    BoxCollider& collider = object.add<BoxCollider>(box);
    collider.centre = centre;
}

}  // namespace

void buildStandInCity(World& world) {
    using namespace art::city;
    MeshBuilder ground;
    ground.tile({0, -0.02f, 200}, {900, 900}, rgb(0x9c9a8e));
    // The box is 0.1 thick and centred at -0.05, which puts its top at exactly 0, level with the
    // road.
    solid(world, "Ground", ground.build(), {}, 0, {900, 0.1f, 900}, {0, -0.05f, 200});

    MeshBuilder street;
    {
        // The placement lasts as long as this variable, so the braces end it before the lamps are
        // placed.
        const auto frame = street.at({0, 0, 180}, {0, 0, 0});
        addRoad(street, 440, 14, false);
    }
    for (float z = 0; z < 400; z += 40) {
        const auto lamp = street.at({8.2f, 0, z});
        addStreetLamp(street);
    }
    for (float z = 20; z < 400; z += 40) {
        const auto tree = street.at({-8.6f, 0, z});
        addTree(street, 5.5f);
    }
    world.create("Avenue").add<MeshRenderer>(street.build()).isStatic = true;

    const std::array<Color, 6> walls{rgb(0xd8b48a), rgb(0xc9a78f), rgb(0xe2cfa8), rgb(0xb9c2c4),
                                     rgb(0xd69d7a), rgb(0xcbbf9d)};
    std::uint32_t seed = 3;
    for (int side : {-1, 1}) {
        for (float z = 10; z < 400; z += 34) {
            MeshBuilder block;
            // Heights run from 14 to 34 in steps of 5: seed 3 gives 21 % 5 = 1, so 19.
            const float height = 14 + static_cast<float>((seed * 7) % 5) * 5;
            // Blocks stand at z = 10, 44, 78, 112, 146 and on, so just the one at 112 on the
            // positive side matches.
            const bool cafe = side > 0 && z > 110 && z < 140;
            addBuilding(block, {{30, height, 22}, walls[seed % walls.size()], seed, cafe});
            if (cafe) addShopFront(block, Shop::Cafe, 22);
            const Vec3 at{side * 22.0f, 0, z};
            // The centre lies 11 along local Z, half the depth, so after the turn a block fills x
            // from 22 to 44, away from the road.
            solid(world, cafe ? "Cafe Block" : "Block", block.build(), at, side > 0 ? 90.0f : -90.0f,
                  {30, height, 22}, {0, height * 0.5f, 11});
            ++seed;
        }
    }
    MeshBuilder nest;
    addBuilding(nest, {{40, 28, 26}, rgb(0xc7b49c), 11, false});
    {
        const auto ledge = nest.at({0, 28, 0});
        addSniperLedge(nest, 8);
    }
    // Turned by 180, the hotel reaches from z = -40 back to -66, with its ledge facing the avenue
    // at roof height 28.
    solid(world, "Hotel", nest.build(), {0, 0, -40}, 180, {40, 28, 26}, {0, 14, 13});
}

}  // namespace vx::stage
