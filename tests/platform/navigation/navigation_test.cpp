#include "platform/navigation/navigation.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A square of ground with something in the middle, and a walker on one side of it.
class NavigationTest : public WorldTest {
protected:
    enum class Blocker { Wall, Obstacle };

    NavAgent& walkerBehind(Blocker blocker) {
        world.create("Ground").setPosition({0, -0.5f, 0}).add<BoxCollider>(Vec3{40, 1, 40});
        if (blocker == Blocker::Wall) {
            world.create("Wall").setPosition({0, 1, 0}).add<BoxCollider>(Vec3{10, 2, 1});
        } else {
            navigation().addObstacle(glm::translate(Mat4{1}, {0, 1, 0}), {10, 2, 1});
        }
        Object& walker = world.create("Walker").setPosition({0, 0, -5});
        NavAgent& agent = walker.add<NavAgent>();
        agent.speed = 4;
        return agent;
    }
    Navigation& navigation() { return world.service<Navigation>(); }
};

TEST_F(NavigationTest, AnAgentWalksAroundWhatStandsInTheWayAndStopsAtItsDestination) {
    for (const Blocker blocker : {Blocker::Wall, Blocker::Obstacle}) {
        NavAgent& agent = walkerBehind(blocker);
        step();
        agent.setDestination({0, 0, 5});
        step();
        // Around either end of the ten-unit wall is well over the straight ten units.
        EXPECT_GT(agent.remainingDistance(), 13) << static_cast<int>(blocker);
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
        agent.object().root().destroy();
        for (const Ref<Object>& each : {world.find("Ground"), world.find("Wall")}) {
            if (each) each->destroy();
        }
        step();
    }
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsDestinationAndWalksOnWhenResumed) {
    NavAgent& agent = walkerBehind(Blocker::Wall);
    agent.setDestination({0, 0, 5});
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
    NavAgent& agent = walkerBehind(Blocker::Wall);
    agent.setDestination({0, 0, 5});
    wait(0.5s);
    world.time().scale = 0;
    step();
    const Vec3 held = agent.object().position();
    wait(1s);
    EXPECT_EQ(agent.object().position(), held);

    world.time().scale = 1;
    wait(0.5s);
    EXPECT_GT(glm::distance(agent.object().position(), held), 1);
}

TEST_F(NavigationTest, ADisabledAgentCanBeMovedByHandAndSetsOffFromThere) {
    NavAgent& agent = walkerBehind(Blocker::Wall);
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
