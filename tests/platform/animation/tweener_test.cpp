/*
 * Uses a Tweener to swing a door and to move a hint, with the enabled flag as its play control.
 * Enabling starts the tween, the world's steps advance it, and reaching the end raises finished
 * and disables it again. With the ping-pong style it turns round instead and runs until it is
 * disabled.
 */
#include "platform/animation/tweener.h"

#include "support/world_test.h"

namespace vx {
namespace {

class TweenerTest : public WorldTest {
protected:
    void SetUp() override {
        world.build([this](World& w) {
            door = &w.create("Door");
            swing = &door->add<Tweener>();
            swing->property = Tweener::Property::Rotation;
            swing->to = {0, 90, 0};
            // An enabled tweener plays by itself, so it is switched off here until a test starts
            // it.
            swing->setEnabled(false);
        });
    }

    float angle() const { return wrapAngle(door->localEuler().y); }

    Object* door = nullptr;
    Tweener* swing = nullptr;
};

TEST_F(TweenerTest, EnablingPlaysForwardAndTheEndDisablesIt) {
    int ends = 0;
    swing->finished.connect([&] { ++ends; });
    step(10);
    EXPECT_EQ(angle(), 0);

    swing->setEnabled(true);
    // The duration is left at its default, and half of the 90 degrees after 30 steps shows that to
    // be 1 s.
    step(30);
    EXPECT_NEAR(angle(), 45, 0.01f);
    step(31);
    EXPECT_NEAR(angle(), 90, 0.01f);
    EXPECT_FALSE(swing->enabled());
    EXPECT_EQ(ends, 1);

    swing->setEnabled(true);
    step(15);
    EXPECT_NEAR(angle(), 22.5f, 0.01f) << "enabled again at its end, it plays from the start";
}

TEST_F(TweenerTest, PlayingInReverseGoesBackFromWhereItStands) {
    swing->setEnabled(true);
    step(70);
    swing->setEnabled(true);
    // Enabling alone would start over from 0, as in the test above. The reverse call before the
    // next step keeps it at 90, so a quarter of a second later it is at 90 - 22.5 = 67.5.
    swing->playReverse();
    step(15);
    EXPECT_NEAR(angle(), 67.5f, 0.01f) << "the door closes, it does not snap shut";
    step(50);
    EXPECT_NEAR(angle(), 0, 0.01f);
    EXPECT_FALSE(swing->enabled());
}

TEST_F(TweenerTest, LoopsAndPingPongsUntilDisabled) {
    Tweener* pulse = nullptr;
    Object* hint = nullptr;
    world.build([&](World& w) {
        hint = &w.create("Hint");
        pulse = &hint->add<Tweener>();
        pulse->to = {0, 10, 0};
        pulse->style = Tweener::Style::PingPong;
        pulse->delay = 0.5s;
        pulse->unscaled = true;
    });
    world.time().scale = 0;
    step(30);
    EXPECT_EQ(hint->localPosition().y, 0) << "waits out its delay";
    // 105 steps are 1.75 s in all. Less the delay of 0.5 s that is 1.25 s: one second up to 10 and
    // a quarter back down to 7.5.
    step(75);
    EXPECT_NEAR(hint->localPosition().y, 7.5f, 0.01f) << "on its way back";
    EXPECT_FALSE(pulse->forward());
    pulse->setEnabled(false);
    step(30);
    EXPECT_NEAR(hint->localPosition().y, 7.5f, 0.01f);
}

}  // namespace
}  // namespace vx
