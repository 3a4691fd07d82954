/*
 * Builds each listed vehicle in red and checks it against its row in a table, then checks its
 * stance and proportions. Heights are compared with zero, so a model has to be built with the
 * ground at its origin. A new kind of vehicle is covered only once it has a row.
 */
#include "content/art/vehicles/vehicle.h"

#include <gtest/gtest.h>

#include "content/art/palette.h"

namespace vx::art {
namespace {

TEST(Vehicle, EachStandsOnItsWheelsWithinBudgetAndKeepsItsMovingParts) {
    struct Case {
        Vehicle kind;
        int wheels;
        std::vector<std::string_view> parts;
        int budget;
    };
    const Case cases[] = {
        {Vehicle::Sedan, 4, {}, 1500},
        {Vehicle::Taxi, 4, {}, 1500},
        {Vehicle::Limousine, 4, {}, 1500},
        {Vehicle::PoliceCar, 4, {}, 1500},
        {Vehicle::Van, 4, {}, 1500},
        {Vehicle::MediaVan, 4, {vehicle_parts::dish}, 1500},
        {Vehicle::Truck, 6, {}, 1500},
        {Vehicle::Motorbike, 2, {vehicle_parts::seat}, 1500},
        {Vehicle::Helicopter, 0, {vehicle_parts::mainRotor, vehicle_parts::tailRotor}, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const Part model = vehicleModel(c.kind, palette::red);
        EXPECT_LT(triangleCount(model), c.budget);
        ASSERT_NE(model.find(vehicle_parts::body), nullptr);
        int wheels = 0;
        for (const Part& part : model.parts) {
            // Wheels are told by how their name begins, and only among the model's direct parts;
            // one nested deeper would go uncounted.
            if (!part.name.starts_with(vehicle_parts::wheel)) continue;
            ++wheels;
            const Bounds b = part.pieces[0].mesh->bounds;
            // A wheel placed at 0.35 whose lowest point is -0.35 from its own centre comes to
            // zero.
            EXPECT_NEAR(part.position.y + b.min.y, 0, 0.01f) << part.name << " touches the ground";
        }
        EXPECT_EQ(wheels, c.wheels);
        for (const std::string_view name : c.parts) EXPECT_NE(model.find(name), nullptr) << name;
        const Bounds body = model.find(vehicle_parts::body)->pieces[0].mesh->bounds;
        EXPECT_GT(body.size().z, body.size().x) << "longer than wide, facing +Z";
        EXPECT_GE(body.min.y, -0.01f);
    }
}

}  // namespace
}  // namespace vx::art
