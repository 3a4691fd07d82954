/*
 * Runs a PathMover that carries a person along a SplinePath, then checks the curve of a SplinePath
 * by itself. The fixture's path is 20 units long and the speed is 5, so one second, or 60 steps,
 * changes the distance ratio by 0.25. The ratio, the direction and the end mode together decide
 * each step, and the person is placed from them. Most tests therefore check both the mover's ratio
 * and the person's position or facing.
 */
#include "platform/animation/path_mover.h"

#include "support/world_test.h"

namespace vx {
namespace {

/// A straight street 20 units long along X, laid out by three child points, and a person that it moves at 5 a second.
class PathMoverTest : public WorldTest {
protected:
    void SetUp() override {
        world.build([this](World& w) {
            pathObject = &w.create("Path 0");
            // The children serve as the path's points, so moving one later has to change the path.
            for (const float x : {0.0f, 10.0f, 20.0f}) pathObject->addChild("Point", {x, 0, 0});
            path = &pathObject->add<SplinePath>();
            person = &w.create("Person");
            // The mover sits on the path's object and not on the person, so deactivating the path
            // pauses the motion and leaves the person active.
            mover = &pathObject->add<PathMover>();
            mover->mover = person;
            mover->speed = 5;
        });
    }

    Object* pathObject = nullptr;
    SplinePath* path = nullptr;
    Object* person = nullptr;
    PathMover* mover = nullptr;
};

TEST_F(PathMoverTest, RunsAtItsSpeedAndFacesAlongThePath) {
    step(60);
    EXPECT_NEAR(mover->distanceRatio(), 0.25f, 1e-3f);
    EXPECT_NEAR(glm::distance(person->position(), Vec3{5, 0, 0}), 0, 0.01f);
    EXPECT_NEAR(glm::distance(person->forward(), axis::right), 0, 1e-3f);
}

TEST_F(PathMoverTest, StopsAtTheEnd) {
    // Six seconds would cover 30 units; the ratio is held at exactly 1 and the direction stays
    // forward.
    step(360);
    EXPECT_EQ(mover->distanceRatio(), 1);
    EXPECT_EQ(mover->direction(), 1);
    EXPECT_NEAR(person->position().x, 20, 1e-3f);
}

TEST_F(PathMoverTest, PingPongTurnsBackAtEitherEnd) {
    mover->ends = PathMover::Ends::PingPong;
    step(300);  // 4 s to the end, then 1 s back
    EXPECT_NEAR(mover->distanceRatio(), 0.75f, 1e-3f);
    EXPECT_EQ(mover->direction(), -1);
    EXPECT_NEAR(glm::distance(person->forward(), axis::right), 0, 1e-3f) << "faces the end whichever way it goes";
    // From 0.75 the way back to the start is 15 units or 3 s, and the fourth second leads out to
    // 0.25 again.
    step(240);  // back at the start and 1 s out again
    EXPECT_NEAR(mover->distanceRatio(), 0.25f, 1e-3f);
    EXPECT_EQ(mover->direction(), 1);
}

TEST_F(PathMoverTest, ARunnerSentBackTheWayItCameStopsAtTheStart) {
    // Touching the end under ping-pong turns it round; its old ratio then puts it back where it stood.
    step(60);
    pathObject->setActive(false);
    const float stood = mover->distanceRatio();
    mover->setDistanceRatio(1);
    mover->ends = PathMover::Ends::PingPong;
    pathObject->setActive(true);
    // A few steps with the ratio at the end are enough to flip the direction, which then outlasts
    // both the new ratio and the change of end mode.
    step(6);
    mover->setDistanceRatio(stood);
    // Travelling backwards does not turn the person round, since it faces the end of the path
    // either way; the offset does that.
    mover->rotationOffset = {0, 180, 0};
    mover->ends = PathMover::Ends::Stop;
    // Half a second backwards from x = 5 covers 2.5 units. The 60 steps after that are twice what
    // the rest needs, so it has to stop at 0.
    step(30);
    EXPECT_EQ(mover->direction(), -1);
    EXPECT_NEAR(person->position().x, 2.5f, 0.01f);
    EXPECT_NEAR(glm::distance(person->forward(), -axis::right), 0, 1e-3f);
    step(60);
    EXPECT_EQ(mover->distanceRatio(), 0);
}

TEST_F(PathMoverTest, PausesWhenDisabledInactiveOrAtTimeScaleZero) {
    step(60);
    mover->setEnabled(false);
    step(60);
    EXPECT_NEAR(mover->distanceRatio(), 0.25f, 1e-3f);
    mover->setEnabled(true);
    pathObject->setActive(false);
    step(60);
    EXPECT_NEAR(mover->distanceRatio(), 0.25f, 1e-3f);
    pathObject->setActive(true);
    world.time().scale = 0;
    step(60);
    EXPECT_NEAR(mover->distanceRatio(), 0.25f, 1e-3f);
    world.time().scale = 0.5f;
    // At half time scale, 60 steps are 0.5 s or 2.5 units, which adds 0.125.
    step(60);
    EXPECT_NEAR(mover->distanceRatio(), 0.375f, 1e-3f);
}

TEST_F(PathMoverTest, TheRatioCanBeSetAndIsKeptInRange) {
    mover->setDistanceRatio(0.5f);
    // The new ratio reaches the person only with a step, which also moves it on by one frame of
    // 5/60.
    step();
    EXPECT_NEAR(person->position().x, 10 + 5.0f / 60, 1e-3f);
    mover->setDistanceRatio(7);
    // The limit applies as soon as the ratio is set, with no step between.
    EXPECT_EQ(mover->distanceRatio(), 1);
}

TEST_F(PathMoverTest, MovingAPointReshapesThePath) {
    EXPECT_NEAR(path->length(), 20, 1e-3f);
    pathObject->child(2).setPosition({30, 0, 0});
    // The length follows the moved child without any call to rebuild the path.
    EXPECT_NEAR(path->length(), 30, 1e-2f);
}

TEST(SplinePathTest, ACurvePassesThroughEveryPointWithoutCuttingCorners) {
    World world;
    SplinePath* path = nullptr;
    world.build([&](World& w) {
        Object& street = w.create("Street").setPosition({0, 0, 5});
        path = &street.add<SplinePath>();
        // Two points lie only about 1.1 apart between spans of 9 to 10 units. Such uneven spacing
        // is where a curve through points tends to overshoot or loop.
        path->points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {11, 0, 10.5f}, {20, 0, 10}};
    });
    std::vector<Vec3> samples;
    for (int i = 0; i <= 2000; ++i) samples.push_back(path->pointAt(static_cast<float>(i) / 2000));
    for (const Vec3& local : path->points) {
        // The points are local to the street, while pointAt answers in world space, so the
        // street's offset is added before comparing.
        const Vec3 point = local + Vec3{0, 0, 5};
        float nearest = 1e9f;
        for (const Vec3& sample : samples) nearest = std::min(nearest, glm::distance(sample, point));
        // The 2001 samples lie about 0.015 apart on average over roughly 30 units, so a curve
        // through the point should have one within 0.02.
        EXPECT_LT(nearest, 0.02f) << point.x << ", " << point.z;
    }
    float chords = 0;
    for (std::size_t i = 1; i < path->points.size(); ++i) chords += glm::distance(path->points[i - 1], path->points[i]);
    // Rounding the bends makes the curve longer than the straight lines between its points, and
    // the upper limit of 15 percent catches loops.
    EXPECT_GT(path->length(), chords);
    EXPECT_LT(path->length(), chords * 1.15f) << "no loops between the close points";
    EXPECT_EQ(path->pointAt(0), (Vec3{0, 0, 5}));
    EXPECT_NEAR(glm::distance(path->directionAt(0), axis::right), 0, 1e-2f);
    EXPECT_NEAR(glm::distance(path->pointAt(1), Vec3{20, 0, 15}), 0, 1e-4f);
}

}  // namespace
}  // namespace vx
