#include "campaigns/showroom/showroom.h"

#include <gtest/gtest.h>

#include "platform/physics/collider.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

class Showroom : public WorldTest {
protected:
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
    wait(3s);
    EXPECT_FALSE(spawns.OnActive);
    EXPECT_TRUE(walkers().empty());
}

TEST_F(Showroom, ASpawnerKeepsItsCountAndReplacesTheDestroyed) {
    spawner({1, 1, 9}, false);
    wait(5s);
    ASSERT_EQ(walkers().size(), 2u);
    for (const Ref<Object>& walker : walkers()) {
        EXPECT_EQ(walker->position().x, 0);  // a scale of 1 leaves no room across
        EXPECT_GE(walker->position().z, -4);
        EXPECT_LT(walker->position().z, 4);
    }
    walkers().front()->destroy();
    wait(1.5s);
    EXPECT_EQ(walkers().size(), 2u);
}

TEST_F(Showroom, AViewerOfOneObjectChoosesItAgainWithItsRotationRestored) {
    Object& piece = world.create("Piece").setTag(tags::objectOfInterest);
    const Quat original = piece.rotation();
    Viewer& viewer = world.create("Viewer").add<Viewer>();
    step();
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
    wait(3.1s);
    EXPECT_EQ(world.allNamed("Shell(Clone)").size(), 3u);
}

}  // namespace
}  // namespace vx
