// Which intro a mission opens with: the hand holding the target's photograph, or the rifle at once with the target's
// name shown.
#include <gtest/gtest.h>

#include "core/intro/mission_intro.h"
#include "mission_fixture.h"
#include "platform/ui/controls.h"

namespace vx {
namespace {

/// A mission by index, and whether it opens with the hand.
struct IntroCase {
    int mission;
    bool hand;
};

class Intro : public MissionTest, public testing::WithParamInterface<IntroCase> {};

TEST_P(Intro, OpensWithTheHandOnlyInItsMissionsAndEndsWithTheZoomAtHand) {
    const IntroCase c = GetParam();
    load(c.mission);
    const ShowImageOfTarget& choice = *ShowImageOfTarget::_instance;
    EXPECT_EQ(choice.object().get<HandAnimationScript>().enabled(), c.hand);
    EXPECT_EQ(choice.HandAnimationCamera->active(), c.hand);
    EXPECT_EQ(choice.pauseBtn->active(), !c.hand) << "the hand's mission keeps the pause away until the slide";
    if (!c.hand) {
        EXPECT_TRUE(choice.TargetText->active());
        EXPECT_TRUE(choice.ZoomSlider->interactable);
    }
    begin();
    EXPECT_TRUE(choice.ZoomSlider->object().activeInScene());
    EXPECT_TRUE(choice.pauseBtn->active());
    EXPECT_FALSE(choice.object().get<TutorialLevel>().enabled()) << "the tutorial was passed before";
}

INSTANTIATE_TEST_SUITE_P(Missions, Intro,
                         testing::Values(IntroCase{0, true}, IntroCase{1, true}, IntroCase{2, false},
                                         IntroCase{3, true}, IntroCase{9, false}, IntroCase{20, true},
                                         IntroCase{24, true}, IntroCase{25, false}, IntroCase{36, false}));

}  // namespace
}  // namespace vx
