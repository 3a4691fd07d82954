/*
 * Checks the bounding box of a part tree, first on a hand-made slab whose box can be worked out on
 * paper, then on vehicle models compared with each other.
 */
#include "content/art/model.h"

#include <gtest/gtest.h>

#include "content/art/palette.h"
#include "content/art/vehicles/vehicle.h"

namespace vx::art {
namespace {

MeshPtr slab(Vec3 min, Vec3 max) {
    auto mesh = std::make_shared<Mesh>();
    // Two opposite corners and no triangles are enough here, since a quarter turn still maps them
    // to the extremes of the box.
    mesh->vertices = {Vertex{.position = min}, Vertex{.position = max}};
    mesh->bounds = {min, max};
    return mesh;
}

TEST(Model, BoundsTakeEachPartsPlaceAndTurn) {
    // A 2 x 1 x 1 slab on a child raised 2 m and turned a quarter about the vertical, under a root 10 m east.
    Part child{.name = "Child", .position = {0, 2, 0}, .euler = {0, 90, 0}};
    child.pieces.push_back({slab({-1, 0, -0.5f}, {1, 1, 0.5f}), palette::red});
    Part root{.name = "Root", .position = {10, 0, 0}};
    root.parts.push_back(child);
    // x is 10 plus or minus the slab's half depth of 0.5, z takes its half length of 1, and y runs
    // from 2 to 3.
    const Bounds box = bounds(root);
    EXPECT_NEAR(box.min.x, 9.5f, 1e-4f);
    EXPECT_NEAR(box.max.x, 10.5f, 1e-4f);
    EXPECT_NEAR(box.min.y, 2, 1e-4f);
    EXPECT_NEAR(box.max.y, 3, 1e-4f);
    EXPECT_NEAR(box.min.z, -1, 1e-4f);
    EXPECT_NEAR(box.max.z, 1, 1e-4f);

    // A part without pieces gives a box of no size at its own position.
    const Bounds empty = bounds(Part{.name = "Empty", .position = {1, 2, 3}});
    EXPECT_EQ(empty.min, (Vec3{1, 2, 3}));
    EXPECT_EQ(empty.max, (Vec3{1, 2, 3}));
}

TEST(Model, AVansBoxStandsTallerThanACarsAndATrucksRunsLonger) {
    const Bounds car = bounds(vehicleModel(Vehicle::Sedan, palette::red));
    const Bounds van = bounds(vehicleModel(Vehicle::Van, palette::red));
    const Bounds truck = bounds(vehicleModel(Vehicle::Truck, palette::red));
    EXPECT_NEAR(car.min.y, 0, 0.02f) << "from the ground up";
    EXPECT_LT(car.max.y, 1.7f);
    EXPECT_GT(van.max.y, 2.0f);
    EXPECT_GT(truck.size().z, van.size().z + 2);
}

}  // namespace
}  // namespace vx::art
