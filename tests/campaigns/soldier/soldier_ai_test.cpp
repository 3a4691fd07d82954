/*
 * Puts single soldiers, bystanders and rounds into a small running level and checks what alerts,
 * touches, hits and time do to them. The effect is mostly read from the NavAgent: its speed, its
 * destination and whether it is enabled. SetUp creates the level, the player and the terrorist
 * first, so they exist when a soldier starts and needs its quarry. The helpers fill in a
 * character's fields and then step once, so a test receives one that has already started.
 */
#include <gtest/gtest.h>

#include "campaigns/soldier/civilian.h"
#include "campaigns/soldier/detectors.h"
#include "campaigns/soldier/game_play.h"
#include "campaigns/soldier/soldier.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/tags.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// A running level with the player, its hit point and a "Terrorist", and soldiers and civilians placed by the test.
class SoldierAi : public WorldTest {
protected:
    void SetUp() override {
        world.provide<Preferences>(std::make_unique<Preferences>());
        world.service<Preferences>().set(keys::soldierLevel, 0);  // no level: the test's soldiers stand as placed
        // A long clock, so that no wait in these tests runs the level out.
        world.create("Game Play").add<GamePlay>().LevelTime = 1000;
        Object& player = world.create("Player").setTag(tags::player);
        player.addChild("Hit", {0, 1.2f, 0}).setTag(tags::hit);
        player.add<BoxCollider>(Vec3{1, 2, 1}).centre = {0, 1, 0};
        // Far beyond the 120 units within which an alerted soldier stands, so a soldier hunting
        // the terrorist has to run.
        world.create("Terrorist").setTag(tags::terrorist).setPosition({-200, 0, 0});
        step();
    }

    // Kind is the component under test, Enemy or Enemy_2. The prefab's setup function is empty, so
    // a fired round is a bare object that rounds() can count by name.
    template <class Kind>
    Kind& soldier(Vec3 at) {
        Object& body = world.create("Soldier").setTag(tags::enemy).setPosition(at);
        body.add<NavAgent>();
        Kind& made = body.add<Kind>();
        made.WalkingPoint = {world.create("Walk Point").setPosition(at + Vec3{0, 0, 5})};
        made.OwnFirePoint = body.addChild("Fire Point", {0, 1.4f, 0.5f});
        made.Bullet = {"Round", [](Object&) {}};
        step();
        return made;
    }
    int rounds() { return static_cast<int>(world.allNamed("Round(Clone)").size()); }

    Civilian& civilian() {
        Object& body = world.create("Bystander").setTag(tags::civilian).setPosition({0, 0, 20});
        body.add<NavAgent>();
        Civilian& made = body.add<Civilian>();
        made.WalkingPoint = {world.create("Walk Point").setPosition({0, 0, 25})};
        // Away from the walk point, so the destination tells a fleeing bystander from one on his
        // round.
        made.Running = world.create("Flee Point").setPosition({30, 0, 20});
        made.Blood = body.addChild("Blood");
        made.Blood->setActive(false);
        made.Health = 100;
        step();
        return made;
    }
};

TEST_F(SoldierAi, TheSecondKindHuntsTheTerroristWithoutAShotAndHearsNoDetector) {
    Enemy_2& hunter = soldier<Enemy_2>({0, 0, 10});
    EXPECT_EQ(hunter.Player, world.findWithTag(tags::terrorist));
    // Its eyes on the player: they alert only the first kind.
    hunter.object().setEuler({0, 180, 0});
    hunter.object().addChild("Eyes", {0, 1.2f, 0}).add<DetectAndAlert>();
    step(3);
    EXPECT_FALSE(hunter.FollowPlayer);
    hunter.AlertEnemy();
    EXPECT_TRUE(hunter.FollowPlayer);
    // The alert itself costs no round here, so the count of one further down comes from the direct
    // FireBullet call alone.
    EXPECT_EQ(rounds(), 0);
    step();
    // Two hundred units off, it runs after its quarry.
    const NavAgent& agent = hunter.object().get<NavAgent>();
    EXPECT_FLOAT_EQ(agent.speed, Soldier::chaseSpeed);
    EXPECT_EQ(agent.destination(), world.findWithTag(tags::terrorist)->position());
    hunter.FireBullet();
    EXPECT_EQ(rounds(), 1);  // its firing animation still shoots
}

/// Where an alerted soldier stands and fires, and where it runs.
class FireRange : public SoldierAi, public testing::WithParamInterface<std::pair<float, bool>> {};

// The player is at the origin, so z is the distance. At 119.9 the agent's speed is 0 and at
// exactly 120 it is chaseSpeed: the edge belongs to running.
TEST_P(FireRange, StandsWithinAndRunsFromTheEdgeOn) {
    const auto [distance, stands] = GetParam();
    Enemy& guard = soldier<Enemy>({0, 0, distance});
    guard.AlertEnemy();
    step();
    EXPECT_FLOAT_EQ(guard.object().get<NavAgent>().speed, stands ? 0 : Soldier::chaseSpeed) << distance;
}

INSTANTIATE_TEST_SUITE_P(Edge, FireRange,
                         testing::Values(std::pair{119.9f, true}, std::pair{120.0f, false}, std::pair{40.0f, true}));

TEST_F(SoldierAi, AnAlertedSoldierWalksOnPastAWalkPoint) {
    Enemy& guard = soldier<Enemy>({0, 0, 10});
    Object& point = world.create("Point").setTag(tags::walkPoint).setPosition({0, 0, -5});
    point.add<BoxCollider>(Vec3{1}).trigger = true;
    guard.object().add<BoxCollider>(Vec3{1});
    guard.AlertEnemy();
    step();
    // The point is moved onto the guard instead of waiting for him to reach it. It began well away
    // from him, so the contact is a fresh entry, which would advance the index of a soldier on
    // patrol.
    point.setPosition(guard.object().position());
    step(3);
    EXPECT_EQ(guard.currentwalkpoint, 0);
    EXPECT_TRUE(guard.object().get<NavAgent>().enabled());
}

TEST_F(SoldierAi, APatrolWrapsToItsFirstPointAfterThreeSecondsIdle) {
    Enemy& guard = soldier<Enemy>({0, 0, 10});
    guard.WalkingPoint.emplace_back(world.create("Second Point").setPosition({5, 0, 10}));
    guard.object().add<BoxCollider>(Vec3{1});
    Object& point = world.create("Point").setTag(tags::walkPoint).setPosition({0, 0, -20});
    point.add<BoxCollider>(Vec3{1}).trigger = true;
    // One visit to a walk point. The point goes to wherever the guard is now and then away again,
    // because the next visit counts only if the colliders have parted in between.
    const auto touch = [&] {
        point.setPosition(guard.object().position());
        step(3);
        point.setPosition({0, 0, -20});
        step(3);
    };
    step();
    touch();
    EXPECT_EQ(guard.currentwalkpoint, 1);
    // The second visit follows within a few frames, while the guard is still idle from the first.
    // With two points the index goes 0, 1 and back to 0.
    touch();
    EXPECT_EQ(guard.currentwalkpoint, 0);
    const NavAgent& agent = guard.object().get<NavAgent>();
    EXPECT_FALSE(agent.enabled());
    // Just past the three idle seconds, after which the agent is switched on again and heads for
    // the point that the index now names.
    wait(3.1s);
    EXPECT_TRUE(agent.enabled());
    EXPECT_EQ(agent.destination(), guard.WalkingPoint[0]->position());
}

TEST_F(SoldierAi, AShotBystanderPanicsForASecondFleesAndPanicsNoMoreOnTheWay) {
    Civilian& bystander = civilian();
    const NavAgent& agent = bystander.object().get<NavAgent>();
    bystander.DamageTake(30);
    bystander.AlertEnemy();
    EXPECT_FLOAT_EQ(bystander.Health, 70);
    EXPECT_FALSE(agent.enabled());
    // Just past the one second of panic, during which the agent is off and the bystander stays
    // where he is.
    wait(1.1s);
    EXPECT_TRUE(agent.enabled());
    EXPECT_FLOAT_EQ(agent.speed, Civilian::fleeSpeed);
    EXPECT_EQ(agent.destination(), bystander.Running->position());

    // Hit again on the way: hurt, but running on.
    bystander.DamageTake(30);
    bystander.AlertEnemy();
    EXPECT_FLOAT_EQ(bystander.Health, 40);
    EXPECT_TRUE(agent.enabled());
    // The flag is down once he has panicked. The dead bystander in the next test, who never
    // panicked, still has it up.
    EXPECT_FALSE(bystander.flag);
}

TEST_F(SoldierAi, ADeadBystanderBleedsIsGoneSixSecondsLaterAndIsNotCounted) {
    Civilian& bystander = civilian();
    // Taken before the death and compared afterwards, so the test does not depend on how many
    // soldiers level 0 counts.
    const int soldiersLeft = world.all<GamePlay>().front()->CurrentEnemies;
    bystander.DamageTake(100);
    EXPECT_TRUE(bystander.dead());
    EXPECT_TRUE(bystander.Blood->active());
    bystander.AlertEnemy();
    EXPECT_TRUE(bystander.flag);  // the dead do not panic
    // The waits bracket the six seconds: the body is still there at 5.9 s and gone at 6.1 s.
    wait(5.9s);
    EXPECT_TRUE(bystander.object().active());
    wait(0.2s);
    EXPECT_FALSE(bystander.object().active());
    EXPECT_EQ(world.all<GamePlay>().front()->CurrentEnemies, soldiersLeft);
}

TEST_F(SoldierAi, ThePistolsBulletHurtsAndFrightensABystanderOnce) {
    Civilian& bystander = civilian();
    bystander.object().add<BoxCollider>(Vec3{1, 2, 1}).trigger = true;
    Object& round = world.create("Pistol Round").setTag(tags::bullet).setPosition({0, 1, 10});
    round.add<BoxCollider>(Vec3{0.2f});
    round.add<PistolDamage>().DamageCivil = 25;
    step();
    // The bystander's box reaches from y = -1 to 1 and the round's from 0.9 to 1.1, so they
    // overlap at the top edge.
    round.setPosition({0, 1, 20});
    step(3);
    // Three steps of contact cost 25 once, 100 to 75. The round's collider is off afterwards, so
    // it cannot hurt him again while it lies inside his box.
    EXPECT_FLOAT_EQ(bystander.Health, 75);
    EXPECT_FALSE(bystander.flag);
    EXPECT_FALSE(round.get<BoxCollider>().enabled());
}

TEST_F(SoldierAi, ASoldiersRoundFliesFifteenUnitsASecondUntilAStopOrTwoAndAHalfSeconds) {
    Object& round = world.create("Soldier Round");
    round.add<BoxCollider>(Vec3{0.1f}).trigger = true;
    round.add<MoveBullet>();
    step();
    const Vec3 from = round.position();
    wait(1s);
    EXPECT_NEAR(glm::distance(round.position(), from), 15, 0.5f);
    // Brings the flight to 2.6 s, just past the round's life of two and a half.
    wait(1.6s);
    EXPECT_FALSE(world.find("Soldier Round"));

    Object& stopped = world.create("Stopped Round");
    stopped.add<BoxCollider>(Vec3{0.1f});
    stopped.add<MoveBullet>();
    world.create(objects::bulletStop).setPosition({0, 0, 3}).add<BoxCollider>(Vec3{1}).trigger = true;
    // The near face of the stop is 2.5 units away, about 0.17 s at 15 units a second. Half a
    // second is far short of the round's full life, so it is the stop that removes it.
    wait(0.5s);
    EXPECT_FALSE(world.find("Stopped Round"));
}

}  // namespace
}  // namespace vx
