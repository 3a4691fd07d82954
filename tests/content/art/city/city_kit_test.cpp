/*
 * Builds the buildings, shop fronts and street furniture of the city kit and checks their triangle
 * budgets, their sizes and the windows counted on their walls. The first two tests turn a piece
 * into a mesh of its own, while the last adds several pieces to one shared builder and compares
 * the total with the same pieces made alone. The tests share no state.
 */
#include "content/art/city/city_kit.h"

#include <gtest/gtest.h>

namespace vx::art::city {
namespace {

TEST(CityKit, PiecesKeepToTheirBudgets) {
    struct Case {
        const char* name;
        MeshPtr mesh;
        int budget;
    };
    const Case cases[] = {
        {"tall building", make(addBuilding, BuildingSpec{{16, 40, 14}, rgb(0xc8704a), 7, true}), 600},
        {"low building", make(addBuilding, BuildingSpec{{10, 9, 10}, rgb(0xd8c39a), 2, false}), 600},
        {"cafe", make(addShopFront, Shop::Cafe, 8.0f), 600},
        {"bank", make(addShopFront, Shop::Bank, 8.0f), 600},
        {"grocery", make(addShopFront, Shop::Grocery, 8.0f), 600},
        {"dress shop", make(addShopFront, Shop::DressShop, 8.0f), 600},
        {"prison wall", make(addPrisonWall, 30.0f), 600},
        {"government building", make(addGovernmentBuilding), 900},
        {"road", make(addRoad, 60.0f, 8.0f, true), 600},
        {"lamp", make(addStreetLamp), 120},
        {"tree", make(addTree, 6.0f), 250},
        {"bench", make(addBench), 150},
        {"bin", make(addBin), 80},
        {"bollard", make(addBollard), 60},
        {"traffic light", make(addTrafficLight), 150},
        {"fence", make(addFence, 10.0f), 600},
        {"sniper's ledge", make(addSniperLedge, 3.0f), 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty mesh would pass the budget check below with zero triangles, so it ends the test
        // here.
        ASSERT_FALSE(c.mesh->indices.empty());
        EXPECT_LE(triangleCount(c.mesh), c.budget);
        EXPECT_GE(c.mesh->bounds.min.y, -0.01f) << "nothing sinks below the street";
    }
}

TEST(CityKit, BuildingsAreTheirSizeWithWindowsCountedOnTheirWalls) {
    const BuildingSpec spec{{14, 19.2f, 11.2f}, rgb(0xd8b48a), 3, false};
    const MeshPtr mesh = make(addBuilding, spec);
    EXPECT_NEAR(mesh->bounds.size().x, 14.5f, 0.01f) << "the cornice stands out a little";
    EXPECT_GE(mesh->bounds.max.y, 19.2f + 0.9f) << "the parapet rises above the roof";
    int facadeWalls = 0;
    for (std::size_t i = 0; i + 3 < mesh->vertices.size(); ++i) {
        // A facade wall is four vertices in a row. Vertices of other surfaces are passed one at a
        // time; after a wall, the 3 added to i and the loop's own step together land on the vertex
        // that follows it.
        if (mesh->vertices[i].surface != Surface::Facade) continue;
        // The top right corner of each wall counts its windows: 14 m is 5 across, 11.2 m is 4, 19.2 m is 6 storeys.
        const Vertex& topRight = mesh->vertices[i + 2];
        EXPECT_EQ(topRight.uv.y, 6);
        EXPECT_TRUE(topRight.uv.x == 5 || topRight.uv.x == 4) << topRight.uv.x;
        ++facadeWalls;
        i += 3;
    }
    EXPECT_EQ(facadeWalls, 4);
}

TEST(CityKit, AStreetMergesIntoOneMesh) {
    MeshBuilder street;
    addRoad(street, 40, 8, true);
    for (int i = 0; i < 4; ++i) {
        // Nothing reads the value that at() gives back; it is held in a named local so that it
        // lives until addStreetLamp has run. The lamps stand at z = -15, -5, 5 and 15.
        const auto lamp = street.at({5.5f, 0.14f, -15.0f + 10.0f * static_cast<float>(i)}, {0, -90, 0});
        addStreetLamp(street);
    }
    {
        const auto mirror = street.at({-5.5f, 0.14f, 0}, {0, 90, 0}, {-1, 1, 1});
        addBench(street);
    }
    const MeshPtr mesh = street.build();
    EXPECT_EQ(triangleCount(mesh), triangleCount(make(addRoad, 40.0f, 8.0f, true)) +
                                       4 * triangleCount(make(addStreetLamp)) + triangleCount(make(addBench)));
    // Half the road's width of 8 is 4, and 0.2 and 3 beyond it give 7.2. The lamps at x = 5.5 must
    // not reach past that.
    EXPECT_NEAR(mesh->bounds.max.x, 4 + 0.2f + 3, 0.01f) << "to the pavement's edge";
}

}  // namespace
}  // namespace vx::art::city
