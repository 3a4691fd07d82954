/*
 * Checks how the traffic cars steer, pick up speed and follow a loop of waypoints, and how a
 * spinning wheel turns. The steering and speed formulas are tried on their own first, then through
 * cars that CarTest builds with four wheels and a shared route. Most car tests have no road or
 * rigid body and read the values written to the wheel colliders after a frame; one puts a car on a
 * road and lets physics drive it.
 */
#include "missions/traffic/rotate_tyre.h"
#include "missions/traffic/waypoint_car.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_collider.h"
#include "support/world_test.h"

namespace vx {
namespace {

// The angle is the sideways share of the direction times the limit: for {5, 0, 5} that is 5 / √50
// × 15, about 10.6. A waypoint straight behind has no sideways share and gives 0. At {0, 0, 0} the
// length is 0, so a plain division would yield no number; the answer there must be 0.
TEST(Steering, TurnsByTheSideOfTheWaypointAndGoesStraightOnIt) {
    struct Case {
        Vec3 local;
        float steer;
    };
    for (const Case& test : {Case{{0, 0, 10}, 0}, Case{{0, 0, -10}, 0}, Case{{10, 0, 0}, 15}, Case{{-10, 0, 0}, -15},
                             Case{{5, 0, 5}, 15 / std::sqrt(2.0f)}, Case{{0, 0, 0}, 0}}) {
        EXPECT_NEAR(traffic::steerTowards(test.local, 15), test.steer, 1e-4f) << test.local.x << "," << test.local.z;
    }
}

TEST(Steering, SpeedReadingUsesTheTunedFactorRoundedToAWholeNumber) {
    EXPECT_EQ(traffic::speedOf(0.5f, 100), 18);  // 0.5 × 6 × 100 × 60 / 1000
    EXPECT_EQ(traffic::speedOf(0.5f, 102), 18);  // 18.36
    EXPECT_EQ(traffic::speedOf(0.5f, 103), 19);  // 18.54
    EXPECT_EQ(traffic::speedOf(0.5f, -100), -18);
    EXPECT_EQ(traffic::speedOf(0.5f, 25), 4);   // 4.5: halves go to the even neighbour
    EXPECT_EQ(traffic::speedOf(0.5f, 75), 14);  // 13.5
}

class CarTest : public WorldTest {
protected:
    // The wheels are added in the order FL, FR, RL, RR, and the road test places them by that
    // child index. The route is handed over after the component has been added, so a car can read
    // its waypoints only once a frame runs.
    template <class Car>
    Car& car(Vec3 at = {}) {
        Object& body = world.create("Car").setPosition(at);
        Car& driver = body.add<Car>();
        driver.wheelFL = &body.addChild("FL").add<WheelCollider>();
        driver.wheelFR = &body.addChild("FR").add<WheelCollider>();
        driver.wheelRL = &body.addChild("RL").add<WheelCollider>();
        driver.wheelRR = &body.addChild("RR").add<WheelCollider>();
        driver.pathGroup = &route;
        return driver;
    }

    // The world belongs to the base class and so exists before this member is initialised. Tests
    // add their waypoints as children.
    Object& route = world.create("Route");
};

// A1 must come before B, because a waypoint's children follow it directly. The inactive one is
// left out, and so is the route object itself.
TEST_F(CarTest, PathIsEveryActiveWaypointDepthFirstWithoutTheGroup) {
    Object& a = route.addChild("A");
    a.addChild("A1");
    route.addChild("Off").setActive(false);
    route.addChild("B");
    AiCarScript& driver = car<AiCarScript>();
    step();
    std::vector<std::string> names;
    for (const Ref<Object>& point : driver.path) names.push_back(point->name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "A1", "B"}));
}

TEST_F(CarTest, SteersTowardsTheWaypointAndPassesItWithinReach) {
    // Height must not count: with the 5 included, the angle would be 15 × 30 / √925, about 14.8,
    // and not the full 15 expected below.
    route.addChild("Right").setPosition({30, 5, 0});
    route.addChild("Ahead").setPosition({0, 0, 30});
    AiCarNew& driver = car<AiCarNew>();
    step();
    EXPECT_FLOAT_EQ(driver.wheelFL->steerAngle, 15);
    EXPECT_FLOAT_EQ(driver.wheelFR->steerAngle, 15);
    EXPECT_EQ(driver.currentPathObj, 0);
    EXPECT_FLOAT_EQ(driver.wheelRL->motorTorque, 50);  // standing still is under the limit
    EXPECT_FLOAT_EQ(driver.wheelRR->brakeTorque, 0);
    // The waypoints are about 30.4 and 30 away, so both lie within 40. The index goes from 0 to 1,
    // wraps to 0 and comes to 1 again.
    driver.distFromPath = 40;  // every waypoint is within reach: one a frame, round the loop
    for (const int next : {1, 0, 1}) {
        step();
        EXPECT_EQ(driver.currentPathObj, next);
    }
}

TEST_F(CarTest, DrivesUpToItsTopSpeedAndBrakesAboveIt) {
    route.addChild("Ahead").setPosition({0, 0, 30});
    AiCarNew& driver = car<AiCarNew>();
    driver.maxTorque = 70;
    driver.decellarationSpeed = 12;
    // Standing still it reads 0: a limit of 0 still lets it drive, one below brakes.
    for (const float limit : {0.0f, -1.0f}) {
        driver.topSpeed = limit;
        step();
        const bool braking = limit < 0;
        for (const Ref<WheelCollider>* wheel : {&driver.wheelRL, &driver.wheelRR}) {
            EXPECT_FLOAT_EQ((*wheel)->motorTorque, braking ? 0 : 70) << "limit " << limit;
            EXPECT_FLOAT_EQ((*wheel)->brakeTorque, braking ? 12 : 0) << "limit " << limit;
        }
    }
}

// The zero offset again, now through a whole car: the wheels stay straight and the car still gets
// its torque.
TEST_F(CarTest, CarOnItsWaypointSteersStraight) {
    route.addChild("Here");
    AiCarScript& driver = car<AiCarScript>();
    step();
    EXPECT_EQ(driver.wheelFL->steerAngle, 0);
    EXPECT_FLOAT_EQ(driver.WheelRR->motorTorque, 50);
}

// The road is 1 high and centred at -0.5, so its surface lies at y = 0 and the car drops onto it
// from 1. With a reach of 5, the waypoint at z = 40 counts as passed from about z = 35, and the
// index then moves on to 1.
TEST_F(CarTest, ACarOnWheelsDrivesItsLoop) {
    world.create("Road").setPosition({0, -0.5f, 0}).add<BoxCollider>(Vec3{400, 1, 400});
    route.addChild("Far").setPosition({0, 0, 40});
    route.addChild("Back").setPosition({0, 0, -40});
    AiCarNew& driver = car<AiCarNew>({0, 1, 0});
    Object& body = driver.object();
    body.add<BoxCollider>(Vec3{1.8f, 0.6f, 4});
    // A centre of mass below the middle of the body makes the car less likely to tip over.
    body.add<RigidBody>(1000).setCentreOfMass({0, -0.4f, 0});
    const std::array<Vec3, 4> corners{Vec3{-0.8f, 0, 1.4f}, {0.8f, 0, 1.4f}, {-0.8f, 0, -1.4f}, {0.8f, 0, -1.4f}};
    for (std::size_t i = 0; i < 4; ++i) body.child(static_cast<int>(i)).setLocalPosition(corners[i]);
    driver.maxTorque = 800;
    driver.distFromPath = 5;
    EXPECT_TRUE(waitUntil([&] { return driver.currentPathObj == 1; }, 30s)) << body.position().z;
    EXPECT_GT(driver.currentSpeed, 0);
}

// The speed is in degrees per frame: 20 frames at 0.5 make 10 degrees. An axis that is not known
// turns nothing, and a time scale of 0 holds the angle though frames still run.
TEST_F(WorldTest, SpinnerTurnsItsDegreesEachFrameAboutItsAxisAndHoldsWhenPaused) {
    Object& wheel = world.create("Wheel");
    RotateTyre& spinner = wheel.add<RotateTyre>();
    spinner.axis = "y";
    spinner.speed = 0.5f;
    Object& odd = world.create("Odd");
    odd.add<RotateTyre>().axis = "w";
    step(20);
    EXPECT_NEAR(wheel.localEuler().y, 10, 1e-3f);
    EXPECT_NEAR(odd.localEuler().y, 0, 1e-3f);
    world.time().scale = 0;
    step(20);
    EXPECT_NEAR(wheel.localEuler().y, 10, 1e-3f);
}

}  // namespace
}  // namespace vx
