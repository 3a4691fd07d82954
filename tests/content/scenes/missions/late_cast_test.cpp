// The last missions' stage helpers that keep people in step with their paths: walking only while the path is shown and
// short of its end, and held still while each of the player's bullets flies.
#include "content/scenes/missions/late_cast.h"

#include <gtest/gtest.h>

#include "content/art/people/person.h"
#include "content/art/people/person_animation.h"
#include "platform/animation/animator.h"
#include "platform/animation/path_mover.h"
#include "platform/animation/spline_path.h"
#include "services/names/objects.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// Two people on a ten-metre path each, going at a metre a second once their paths are shown, and a switch for a
/// bullet in the air: the bullet camera's object, which the scripts look for by name.
class PeopleOnPaths : public WorldTest {
protected:
    void SetUp() override {
        Object& people = world.create(objects::characters).keepChildIndices();
        Object& paths = world.create(objects::pathsRun).keepChildIndices();
        for (int i = 0; i < 2; ++i) {
            Object& person = art::spawnPerson(people, art::man(), fmt::format("Person {}", i));
            person.setPosition({static_cast<float>(i) * 3, 0, 0});
            person.add<Animator>().controller = art::personController(art::man().build);
            Object& path = paths.addChild(fmt::format("Path {}", i));
            path.add<SplinePath>().points = {person.position(), person.position() + Vec3{0, 0, 10}};
            PathMover& mover = path.add<PathMover>();
            mover.mover = person;
            mover.speed = 1;
            path.setActive(false);
        }
        mission = &world.create("Mission");
    }

    Object& person(int i) { return world.find(objects::characters)->child(i); }
    Object& path(int i) { return world.find(objects::pathsRun)->child(i); }
    bool walking(int i) { return person(i).get<Animator>().getBool("Walk"); }
    void fly(bool flying) {
        if (flying) {
            world.create(objects::bulletCamera2);
        } else if (const Ref<Object> bullet = world.find(objects::bulletCamera2)) {
            bullet->destroy();
        }
        step(2);
    }

    Object* mission = nullptr;
};

TEST_F(PeopleOnPaths, WalkOnlyWhileTheirPathIsShownAndShortOfItsEnd) {
    mission->add<missions::extra::WalksWithPaths>();
    step(2);
    EXPECT_FALSE(walking(0)) << "waiting to set off";
    path(0).setActive(true);
    step(2);
    EXPECT_TRUE(walking(0));
    EXPECT_FALSE(walking(1)) << "one path shown sets no one else walking";
    path(0).setActive(false);
    step(2);
    EXPECT_FALSE(walking(0)) << "stopped by a script";
    path(1).setActive(true);
    wait(12s);
    EXPECT_FALSE(walking(1)) << "at the end of the way";
    EXPECT_NEAR(person(1).position().z, 10, 0.1f);
}

TEST_F(PeopleOnPaths, WalkOnThroughAnEmptyPlaceLeftByTheDead) {
    mission->add<missions::extra::WalksWithPaths>();
    path(0).setActive(true);
    path(1).setActive(true);
    step(2);
    // A dead person's place holds an empty object, so that index 1 still means person 1.
    person(0).destroy();
    step(2);
    ASSERT_EQ(person(0).find<Animator>(), nullptr);
    EXPECT_TRUE(walking(1));
    wait(12s);
    EXPECT_FALSE(walking(1));
}

TEST_F(PeopleOnPaths, StandStillWhileABulletFliesAndGoOnWhereTheyStood) {
    mission->add<missions::extra::HoldsPathsInFlight>();
    path(0).setActive(true);
    wait(2s);
    fly(true);
    const float shotAt = person(0).position().z;
    wait(1s);
    EXPECT_FLOAT_EQ(person(0).position().z, shotAt) << "the bullet camera finds them where the shot did";
    fly(false);
    wait(1s);
    EXPECT_GT(person(0).position().z, shotAt + 0.5f) << "on their way again once it has landed";
}

TEST_F(PeopleOnPaths, KeepWhatTheScriptsDidToTheirPathsWhileTheBulletFlew) {
    mission->add<missions::extra::HoldsPathsInFlight>();
    path(0).setActive(true);
    step(2);
    fly(true);
    // The reaction to the hit: one stops where he is, the other sets off.
    path(0).setActive(false);
    path(1).setActive(true);
    step(2);
    const float stoppedAt = person(0).position().z;
    const float setOffAt = person(1).position().z;
    fly(false);
    wait(1s);
    EXPECT_FLOAT_EQ(person(0).position().z, stoppedAt);
    EXPECT_GT(person(1).position().z, setOffAt + 0.5f);
    // And the next bullet holds the one going now, as the first held the other.
    fly(true);
    const float secondShotAt = person(1).position().z;
    wait(1s);
    EXPECT_FLOAT_EQ(person(1).position().z, secondShotAt);
}

}  // namespace
}  // namespace vx
