/*
 * Sends an agent round a wall and checks where it ends up, how fast it moves and what can
 * interrupt it. The tests share one scene and one walk, from (0, 0, -5) to (0, 0, 5), and let
 * frames pass with step, wait or waitUntil, since the walk happens over frames and not inside
 * setDestination. Arrival means being within 0.2 of the goal.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A square of ground with a wall in the middle, and a walker on one side of it.
class NavigationTest : public WorldTest {
protected:
    // The ground's top lies at y = 0, and the wall fills x from -5 to 5 and z from -0.5 to 0.5, so
    // it cuts the straight line to the goal.
    NavAgent& walkerBehindTheWall() {
        world.create("Ground").setPosition({0, -0.5f, 0}).add<BoxCollider>(Vec3{40, 1, 40});
        world.create("Wall").setPosition({0, 1, 0}).add<BoxCollider>(Vec3{10, 2, 1});
        Object& walker = world.create("Walker").setPosition({0, 0, -5});
        NavAgent& agent = walker.add<NavAgent>();
        agent.speed = 4;
        return agent;
    }
};

TEST_F(NavigationTest, AnAgentWalksAroundWhatStandsInTheWayAndStopsAtItsDestination) {
    NavAgent& agent = walkerBehindTheWall();
    step();
    // Two legs past a wall end at x = 5 are about 7.07 each, some 14.1 in all.
    agent.setDestination({0, 0, 5});
    step();
    // Around either end of the ten-unit wall is well over the straight ten units.
    EXPECT_GT(agent.remainingDistance(), 13);
    float widest = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            widest = std::max(widest, std::abs(agent.object().position().x));
            return glm::distance(agent.object().position(), Vec3{0, 0, 5}) < 0.2f;
        },
        10s));
    EXPECT_GT(widest, 5.4f);
    wait(0.5s);
    EXPECT_LT(glm::distance(agent.object().position(), Vec3{0, 0, 5}), 0.2f);
    EXPECT_EQ(agent.velocity(), Vec3{});
    EXPECT_LT(agent.remainingDistance(), 0.2f);
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsDestinationAndWalksOnWhenResumed) {
    NavAgent& agent = walkerBehindTheWall();
    agent.setDestination({0, 0, 5});
    // At speed 4 one second covers at most about 4 units, so the stop comes well before the goal.
    wait(1s);
    agent.stop();
    step();
    const Vec3 held = agent.object().position();
    wait(1s);
    EXPECT_EQ(agent.object().position(), held);
    EXPECT_EQ(agent.velocity(), Vec3{});
    EXPECT_TRUE(agent.stopped());

    agent.resume();
    EXPECT_TRUE(waitUntil([&] { return glm::distance(agent.object().position(), Vec3{0, 0, 5}) < 0.2f; }, 10s));
}

TEST_F(NavigationTest, AgentsStandStillWhileGameTimeDoes) {
    NavAgent& agent = walkerBehindTheWall();
    agent.setDestination({0, 0, 5});
    wait(0.5s);
    world.time().scale = 0;
    // Sampled after a step at scale 0, so that only frames with time stopped are compared.
    step();
    const Vec3 held = agent.object().position();
    wait(1s);
    EXPECT_EQ(agent.object().position(), held);

    world.time().scale = 1;
    wait(0.5s);
    EXPECT_GT(glm::distance(agent.object().position(), held), 1);
}

TEST_F(NavigationTest, ADisabledAgentCanBeMovedByHandAndSetsOffFromThere) {
    NavAgent& agent = walkerBehindTheWall();
    agent.setDestination({0, 0, 5});
    wait(0.5s);
    agent.setEnabled(false);
    agent.object().setPosition({12, 0, 8});
    wait(0.5s);
    EXPECT_EQ(agent.object().position(), (Vec3{12, 0, 8}));

    agent.setEnabled(true);
    ASSERT_TRUE(waitUntil([&] { return glm::distance(agent.object().position(), Vec3{0, 0, 5}) < 0.2f; }, 10s));
    agent.warp({-10, 0, -10});
    step();
    EXPECT_LT(glm::distance(agent.object().position(), Vec3{-10, 0, -10}), 0.15f);  // on the surface, a voxel up
}

}  // namespace
}  // namespace vx
