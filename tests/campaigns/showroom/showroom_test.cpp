/*
 * Runs the showroom's spawner, viewer, gun, marker, orbit camera and wanderer, each in a small
 * world of its own. A test places the objects, lets time pass or feeds touches, then reads
 * positions, rotations and object counts. Spawned things are counted by their prefab's name with
 * "(Clone)" added.
 */
#include "campaigns/showroom/showroom.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

class Showroom : public WorldTest {
protected:
    // The fields are filled inside the build callback, before a frame runs, so the spawner starts
    // with its limits already set. The callback has to run before build returns, or the reference
    // handed back would come from a null pointer.
    EnemySpawner& spawner(Vec3 scale, bool playerEnter) {
        EnemySpawner* made = nullptr;
        world.build([&](World& w) {
            Object& object = w.create("Spawner");
            object.setLocalScale(scale);
            made = &object.add<EnemySpawner>();
            made->PlayerEnter = playerEnter;
            made->TimeSpawn = 1;
            made->MaxObject = 2;
            made->Objectman = {{"Walker", [](Object&) {}}};
        });
        return *made;
    }
    std::vector<Ref<Object>> walkers() { return world.allNamed("Walker(Clone)"); }
};

TEST_F(Showroom, ASpawnerWaitsForThePlayerWithinItsScale) {
    EnemySpawner& spawns = spawner({1, 1, 1}, true);
    world.create("Player").setTag(tags::player).setPosition({5, 0, 0});
    // Three times the spawn interval, so a spawner that ignored the player's distance of 5 would
    // have made something by now.
    wait(3s);
    EXPECT_FALSE(spawns.OnActive);
    EXPECT_TRUE(walkers().empty());
}

TEST_F(Showroom, ASpawnerKeepsItsCountAndReplacesTheDestroyed) {
    spawner({1, 1, 9}, false);
    // At one spawn a second, five seconds would give more than two walkers if MaxObject did not
    // hold the count.
    wait(5s);
    ASSERT_EQ(walkers().size(), 2u);
    for (const Ref<Object>& walker : walkers()) {
        EXPECT_EQ(walker->position().x, 0);  // a scale of 1 leaves no room across
        EXPECT_GE(walker->position().z, -4);
        EXPECT_LT(walker->position().z, 4);
    }
    walkers().front()->destroy();
    // Longer than one spawn interval, so the vacant place has been filled again.
    wait(1.5s);
    EXPECT_EQ(walkers().size(), 2u);
}

TEST_F(Showroom, AViewerOfOneObjectChoosesItAgainWithItsRotationRestored) {
    Object& piece = world.create("Piece").setTag(tags::objectOfInterest);
    const Quat original = piece.rotation();
    Viewer& viewer = world.create("Viewer").add<Viewer>();
    step();
    // Time has to turn the piece first; otherwise the check for its restored rotation would pass
    // without any restoring.
    wait(0.5s);
    EXPECT_NE(piece.rotation(), original);
    viewer.next();
    EXPECT_EQ(piece.rotation(), original);
    viewer.previous();
    EXPECT_EQ(viewer.chosen(), Ref<Object>(piece));
    EXPECT_EQ(viewer.distance(), viewer.cameraDistance);  // it draws nothing to measure
}

TEST_F(Showroom, TheGunFiresEverySecondAndAFrame) {
    gunNewBehaviourScript& gun = world.create("Gun").add<gunNewBehaviourScript>();
    gun.bullet = {"Shell", [](Object&) {}};
    gun.start_point = world.create("Muzzle");
    step();
    // Each gap is a second and a frame, so the third shell comes a few frames after 3 s and 3.1 s
    // leaves room for it. A shell fired at the start would make four.
    wait(3.1s);
    EXPECT_EQ(world.allNamed("Shell(Clone)").size(), 3u);
}

TEST_F(Showroom, AMarkerPointsAtTheBaseUntilItReachesIt) {
    Object& base = world.create("Base").setTag(tags::base).setPosition({10, 0, 0});
    base.add<BoxCollider>(Vec3{1}).trigger = true;
    Object& marker = world.create("Marker").setPosition({0, 0, -10});
    marker.add<BoxCollider>(Vec3{0.5f});
    marker.add<IndicateBase>();
    step(2);
    // Both vectors have length one, so a dot product of 1 means that they point the same way.
    EXPECT_NEAR(glm::dot(marker.forward(), glm::normalize(base.position() - marker.position())), 1, 1e-4f);
    marker.setPosition({10, 0, 0});
    step(3);
    EXPECT_FALSE(world.find("Marker"));
}

TEST_F(Showroom, ADragSidewaysTurnsTheCameraAboutItsTargetAtItsDistance) {
    Object& target = world.create("Target").setPosition({0, 0, 0});
    Object& eye = world.create("Eye").setPosition({0, 2, -10});
    CameraScript& orbit = eye.add<CameraScript>();
    orbit.RotateTarget = target;
    step();
    Input& input = world.service<Input>();
    input.fingerDown(1, {100, 100});
    step();
    const Vec3 before = eye.position();
    input.fingerMoved(1, {160, 100});
    step();
    EXPECT_GT(glm::distance(eye.position(), before), 0.1f);
    // The eye starts 10 from the target on the ground plane and 2 above it. A sideways drag must
    // keep both, so radius and height are checked apart.
    EXPECT_NEAR(glm::length(Vec2{eye.position().x, eye.position().z}), 10, 1e-3f);
    EXPECT_NEAR(eye.position().y, 2, 1e-4f);
    input.fingerUp(1, {160, 100});
    step(2);
    const Vec3 released = eye.position();
    // This finger was lifted before, so its movement must no longer turn the camera.
    input.fingerMoved(1, {220, 100});
    step();
    EXPECT_EQ(eye.position(), released);
}

TEST_F(Showroom, AWandererStandingStillStillTurnsToItsTarget) {
    Object& walker = world.create("Walker").setPosition({0, 0, 0});
    walker.add<CharacterController>();
    Enemy_1& wanderer = walker.add<Enemy_1>();
    step();
    // Decides again until it decides to stand.
    for (int tries = 0; tries < 64 && wanderer.state() != 1; ++tries) {
        // Running out the think time makes the wanderer choose a state again on the next step. The
        // loop is bounded, and the assertion after it ends the test if standing never came up.
        wanderer.timethink = 0;
        step();
    }
    ASSERT_EQ(wanderer.state(), 1);
    // Long enough that no new decision falls within the 120 steps below, which would change the
    // state or the target.
    wanderer.timethink = 200;
    wanderer.targetPosition = {50, 0, 0};
    const Vec3 from = walker.position();
    step(120);
    EXPECT_NEAR(walker.position().x, from.x, 1e-3f);  // it stands
    const Vec3 facing = walker.forward();
    // Compares directions on the ground plane only; 0.99 allows about eight degrees of error.
    EXPECT_GT(glm::dot(Vec2{facing.x, facing.z},
                       Vec2{glm::normalize(Vec2{50, 0} - Vec2{walker.position().x, walker.position().z})}),
              0.99f);
}

}  // namespace
}  // namespace vx
