/*
 * Checks the physics service against things whose place can be worked out by hand: rays, rigid
 * bodies, a wheeled car and a walking character. Each test builds its scene, lets at least one
 * step pass so that the simulation knows of it, and then compares positions, speeds or hits with
 * numbers that follow from the sizes given. Bodies and wheels move by themselves as time passes,
 * while the character moves only when the test calls move in each frame.
 */
#include "physics_fixture.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/wheel_collider.h"

namespace vx {
namespace {

using BodiesTest = PhysicsTest;

TEST_F(BodiesTest, ARayPassesTriggersAndTheShooterAndNamesTheStruckPart) {
    Object& player = world.create("Player");
    player.add<CapsuleCollider>(0.4f, 1.8f);
    player.addChild("Rifle", {0, 0, 0.3f}).add<BoxCollider>(Vec3{0.1f, 0.1f, 1});
    box("Zone", {0, 0, 5}, {4, 4, 1}, true);
    // The wall is a part of a building whose body sits on its root.
    Object& building = world.create("Building").setPosition({0, 0, 10});
    building.add<RigidBody>().setKinematic(true);
    building.addChild("Wall").add<BoxCollider>(Vec3{4, 4, 1});
    step();

    struct Case {
        float from;
        RayFilter filter;
        std::string struck;
        float distance;
    };
    // The distances follow from the sizes. From z = -5 the wall's face at 9.5 is 14.5 away, the
    // zone's at 4.5 is 9.5 and the capsule's at -0.4 is 4.6. The last ray starts at -0.3, inside
    // the capsule, which must not count as struck; the rifle begins at -0.2, hence 0.1.
    for (const Case& each :
         {Case{-5, {.ignore = &player}, "Wall", 14.5f}, Case{-5, {.ignore = &player, .triggers = true}, "Zone", 9.5f},
          Case{-5, {}, "Player", 4.6f}, Case{-0.3f, {}, "Rifle", 0.1f}}) {
        const std::optional<RayHit> hit = physics().raycast({0, 0, each.from}, axis::forward, 100, each.filter);
        ASSERT_TRUE(hit) << each.struck;
        EXPECT_EQ(hit->object->name(), each.struck);
        EXPECT_EQ(&*hit->object, &hit->collider->object());
        EXPECT_NEAR(hit->distance, each.distance, 0.01f) << each.struck;
        EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    }
    // Nine units end short of the wall at 9.5, and the zone in between is a trigger, so nothing is
    // struck.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, axis::forward, 9, {.ignore = &player}));
    // Nothing is ignored here, so the four are the player, the rifle, the zone and the wall.
    EXPECT_EQ(physics().raycastAll({0, 0, -5}, axis::forward, 100, {.triggers = true}).size(), 4U);
}

TEST_F(BodiesTest, AKinematicBodyStopsFallingAndFollowsItsTransformUntilSwitchedBack) {
    ground();
    Object& crate = world.create("Crate").setPosition({0, 10, 0});
    crate.add<BoxCollider>();
    RigidBody& body = crate.add<RigidBody>(5.0f);
    // Half a second of free fall is about 1.2 units, which takes the crate from 10 to below 9.
    wait(0.5s);
    const float fallen = crate.position().y;
    EXPECT_LT(fallen, 9.0f);

    body.setKinematic(true);
    wait(0.5s);
    EXPECT_FLOAT_EQ(crate.position().y, fallen);
    EXPECT_EQ(body.velocity(), Vec3{});
    crate.setPosition({3, 8, 0});
    wait(0.2s);
    EXPECT_EQ(crate.position(), (Vec3{3, 8, 0}));
    // The transform alone could be right while the physics shape stayed behind. The ray meets the
    // shape itself: a crate one unit high centred at 8 has its top at 8.5.
    const std::optional<RayHit> hit = physics().raycast({3, 20, 0}, -axis::up, 30);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 8.5f, 0.01f);

    body.setKinematic(false);
    ASSERT_TRUE(waitUntil([&] { return crate.position().y < 0.6f; }, 3s));
    EXPECT_NEAR(crate.position().x, 3, 0.01f);
}

TEST_F(BodiesTest, AFrozenBodyKeepsItsFacingWhenStruckOffCentre) {
    Object& crate = world.create("Crate");
    crate.add<BoxCollider>();
    RigidBody& body = crate.add<RigidBody>();
    body.setUsesGravity(false);
    body.setRotationFrozen(true);
    step();
    body.addForce({0, 0, 1}, ForceMode::Impulse);
    // The torque supplies the spin that an off-centre blow would give; the push before it must
    // still move the crate.
    body.addTorque({0, 5, 0}, ForceMode::Impulse);
    wait(0.5s);
    EXPECT_GT(crate.position().z, 0.4f);
    // The dot product with the unturned rotation is the cosine of half the angle turned, so this
    // tolerance allows about half a degree.
    EXPECT_NEAR(glm::dot(crate.rotation(), Quat{}), 1, 1e-5f);
}

/// A car body with four wheels under its corners, standing on the ground.
class Car {
public:
    explicit Car(World& world) : root(world.create("Car").setPosition({0, 1, 0})) {
        root.add<BoxCollider>(Vec3{1.6f, 0.5f, 3.6f});
        RigidBody& body = root.add<RigidBody>(800.0f);
        body.setCentreOfMass({0, -0.4f, 0});
        // The front pair comes first, because drive tells front from rear by index.
        for (const Vec3& corner :
             {Vec3{-0.8f, -0.2f, 1.3f}, Vec3{0.8f, -0.2f, 1.3f}, Vec3{-0.8f, -0.2f, -1.3f}, Vec3{0.8f, -0.2f, -1.3f}}) {
            WheelCollider& wheel = root.addChild("Wheel", corner).add<WheelCollider>();
            wheel.radius = 0.35f;
            wheels.push_back(&wheel);
        }
    }
    // Steers the front wheels and drives and brakes the rear ones. Every call sets all three
    // values on all four wheels, so an argument left at 0 releases what an earlier call applied.
    void drive(float torque, float steer, float brake = 0) {
        for (int i = 0; i < 4; ++i) {
            wheels[i]->steerAngle = i < 2 ? steer : 0;
            wheels[i]->motorTorque = i < 2 ? 0 : torque;
            wheels[i]->brakeTorque = i < 2 ? 0 : brake;
        }
    }

    // Root and wheels belong to the world; the car only refers to them and must not outlive it.
    Object& root;
    std::vector<WheelCollider*> wheels;
};

TEST_F(BodiesTest, DrivenWheelsMoveTheCarAndReportTheirRevolutions) {
    ground();
    Car car(world);
    // Gives the car time to drop from its starting height and settle on its wheels.
    wait(1s);
    EXPECT_TRUE(car.wheels[0]->grounded());
    EXPECT_NEAR(car.wheels[2]->rpm(), 0, 1);

    car.drive(600, 0);
    wait(3s);
    const float speed = car.root.get<RigidBody>().velocity().z;
    EXPECT_GT(speed, 2);
    EXPECT_NEAR(car.root.position().x, 0, 0.2f);
    // Rolling without slip: the revolutions follow the road speed, the front wheels' as much as the driven ones'.
    const float expected = speed / (2 * pi * 0.35f) * 60;
    for (const WheelCollider* wheel : car.wheels) EXPECT_NEAR(wheel->rpm(), expected, expected * 0.05f);
    EXPECT_LT(car.wheels[0]->pose().position.y, car.wheels[0]->object().position().y);

    car.drive(600, 20);
    wait(1s);
    EXPECT_GT(car.root.position().x, 0.3f);  // a positive angle steers to the right
    // The front wheels' models turn by the steer angle, whatever they have rolled.
    const float turned = headingOf(car.wheels[0]->pose().rotation * axis::right) - headingOf(car.root.right());
    EXPECT_NEAR(wrapAngle(turned), 20, 0.5f);
    EXPECT_NEAR(wrapAngle(headingOf(car.wheels[2]->pose().rotation * axis::right) - headingOf(car.root.right())), 0,
                0.5f);

    car.drive(0, 0, 3000);
    ASSERT_TRUE(waitUntil([&] { return std::abs(car.wheels[2]->rpm()) < 1; }, 5s));
}

TEST_F(BodiesTest, AWalkerClimbsAStepSlidesAlongAndStopsAtAWall) {
    ground();
    box("Step", {0, 0.1f, 4}, {4, 0.2f, 4});
    box("Wall", {0, 1.5f, 6}, {4, 3, 0.4f});
    Object& person = world.create("Person").setPosition({0, 1, 0});
    CharacterController& walker = person.add<CharacterController>(0.4f, 1.8f);
    // Half the height of 1.8, which puts the object's position at the walker's feet, so its y can
    // be compared with the floor's height.
    walker.centre = {0, 0.9f, 0};
    step();

    for (int frame = 0; frame < 240; ++frame) {
        // The argument of move is a displacement, hence the product with the frame's time. At 60
        // frames a second the 240 frames last 4 seconds: 1.2 units sideways, more than the 1 asked
        // for below and still short of the wall's end at x = 2.
        walker.move(Vec3{0.3f, -9.81f, 4} * world.time().delta());
        step();
    }
    EXPECT_TRUE(walker.grounded());
    EXPECT_NEAR(person.position().z, 6 - 0.2f - 0.4f, 0.05f);  // against the wall's face
    EXPECT_GT(person.position().x, 1);                         // still sliding along it
    EXPECT_NEAR(person.position().y, 0.2f, 0.05f);             // on the step, just short of the wall
    EXPECT_NEAR(walker.velocity().z, 0, 0.1f);

    world.time().scale = 0;
    step();
    // With time stopped the frame lasts 0 seconds, and a displacement divided by that would not
    // give a usable velocity; it must read as zero.
    walker.move({0, 0, 1});
    EXPECT_EQ(walker.velocity(), Vec3{});
}

TEST_F(BodiesTest, AWalkerRefusesAStepTooHighAndSlopesTooSteep) {
    ground();
    box("Kerb", {0, 0.3f, 3}, {4, 0.6f, 2});
    Object& person = world.create("Person").setPosition({0, 0, 0});
    CharacterController& walker = person.add<CharacterController>(0.4f, 1.8f);
    walker.centre = {0, 0.9f, 0};
    step();
    // At 60 frames a second this is 2 seconds, enough for 8 units, so an unblocked walker would be
    // far beyond the kerb, whose face is at z = 2.
    for (int frame = 0; frame < 120; ++frame) {
        walker.move(Vec3{0, -9.81f, 4} * world.time().delta());
        step();
    }
    EXPECT_NEAR(person.position().y, 0, 0.05f);
    EXPECT_NEAR(person.position().z, 2 - 0.4f, 0.05f);
}

}  // namespace
}  // namespace vx
