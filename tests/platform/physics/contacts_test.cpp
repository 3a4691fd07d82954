#include "physics_fixture.h"

namespace vx {
namespace {

using testing::ElementsAre;
using ContactsTest = PhysicsTest;

TEST_F(ContactsTest, AFallingBodyAndTheGroundBothHearOfTheCollisionOnce) {
    ContactLog& groundLog = log(ground());
    Object& ball = world.create("Ball").setPosition({0, 2, 0});
    ball.add<SphereCollider>(0.5f);
    ball.add<RigidBody>(1.0f);
    ContactLog& ballLog = log(ball);

    ASSERT_TRUE(waitUntil([&] { return !ballLog.heard.empty(); }, 3s));
    wait(1s);  // resting on the ground starts nothing new
    EXPECT_THAT(ballLog.heard, ElementsAre("hit Ground"));
    EXPECT_THAT(groundLog.heard, ElementsAre("hit Ball"));
    // Each is told the normal that points toward itself.
    EXPECT_GT(ballLog.normals[0].y, 0.9f);
    EXPECT_LT(groundLog.normals[0].y, -0.9f);
    EXPECT_NEAR(ball.position().y, 0.5f, 0.05f);
}

TEST_F(ContactsTest, ATriggerSeesAnObjectMovedByItsTransformComeAndGo) {
    ContactLog& zoneLog = log(box("Zone", {0, 0, 0}, {2, 2, 2}, true));
    Object& walker = box("Walker", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    ContactLog& walkerLog = log(walker);
    step(3);
    EXPECT_TRUE(zoneLog.heard.empty());

    walker.setPosition({0, 0, 0});
    step(3);
    walker.setPosition({5, 0, 0});
    step(3);
    EXPECT_THAT(zoneLog.heard, ElementsAre("enter Walker", "leave Walker"));
    EXPECT_THAT(walkerLog.heard, ElementsAre("enter Zone", "leave Zone"));
}

TEST_F(ContactsTest, ThingsThatNeverMovedNeverTouch) {
    ContactLog& zoneLog = log(box("Zone", {0, 0, 0}, {2, 2, 2}, true));
    box("Crate", {0, 0, 0}, {1, 1, 1});
    step(10);
    EXPECT_TRUE(zoneLog.heard.empty());
}

/// Moves its object along +Z at a fixed speed in every frame, as a script-driven bullet does.
class Flight : public Component {
public:
    float speed = 1000;

private:
    void frame() override { object().setPosition(object().position() + axis::forward * speed * time().delta()); }
};

TEST_F(ContactsTest, ABulletAtAThousandUnitsASecondNeverCrossesAThinTriggerUnseen) {
    // Each physics step moves the bullet some 17 units, far more than the pane and the bullet are thick.
    for (const float paneAt : {7.0f, 30.5f, 51.3f, 88.8f}) {
        Object& pane = box("Pane", {0, 0, paneAt}, {4, 4, 0.05f}, true);
        ContactLog& paneLog = log(pane);
        Object& bullet = world.create("Bullet").setPosition({0, 0, 0});
        bullet.add<SphereCollider>(0.02f);
        bullet.add<Flight>();
        wait(0.2s);
        EXPECT_THAT(paneLog.heard, ElementsAre("enter Bullet", "leave Bullet")) << "pane at " << paneAt;
        pane.destroy();
        bullet.destroy();
        step();
    }
}

TEST_F(ContactsTest, ASwitchedOffPartyHearsNothingMore) {
    // The zone's own handler switches the walker off: the walker, told second, must not hear of it.
    ContactLog& zoneLog = log(box("Zone", {0, 0, 0}, {2, 2, 2}, true));
    Object& walker = box("Walker", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    ContactLog& walkerLog = log(walker);
    zoneLog.onEnter = [&](Collider& other) { other.object().setActive(false); };
    step();
    walker.setPosition({0, 0, 0});
    step(3);
    EXPECT_THAT(zoneLog.heard, ElementsAre("enter Walker"));
    EXPECT_TRUE(walkerLog.heard.empty());

    // Gone at once: no ray meets it, and nothing leaves when it is destroyed.
    EXPECT_FALSE(physics().raycast({0, 5, 0}, -axis::up, 10));
    walker.destroy();
    step(3);
    EXPECT_THAT(zoneLog.heard, ElementsAre("enter Walker"));
}

TEST_F(ContactsTest, ADisabledColliderLetsGoAndComesBackWhenEnabled) {
    ContactLog& zoneLog = log(box("Zone", {0, 0, 0}, {2, 2, 2}, true));
    Object& walker = box("Walker", {0.2f, 0, 0}, {0.5f, 0.5f, 0.5f});
    step();
    walker.setPosition({0, 0, 0});
    step(3);
    walker.get<BoxCollider>().setEnabled(false);
    step(3);
    walker.get<BoxCollider>().setEnabled(true);
    walker.setPosition({0.1f, 0, 0});
    step(3);
    EXPECT_THAT(zoneLog.heard, ElementsAre("enter Walker", "enter Walker"));
}

}  // namespace
}  // namespace vx
