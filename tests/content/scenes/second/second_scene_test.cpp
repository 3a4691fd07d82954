#include "content/scenes/second/second_scene.h"

#include <gtest/gtest.h>

#include "campaigns/second/outcome.h"
#include "campaigns/second/result_screen.h"
#include "platform/audio/audio.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// The second campaign's scene, built for one mission and run for a while with no one touching it.
class SecondScene : public WorldTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.service<Preferences>().set(keys::tutorial, 1);
        world.addScene("main_scene", &second::buildSecondScene);
    }
    void load(int mission) {
        world.service<Preferences>().set(keys::levelNum, mission);
        world.loadScene(0);
        step();
    }
};

TEST_P(SecondScene, BuildsAndRunsWithoutAHandlerError) {
    load(GetParam());
    wait(3s);
    ASSERT_EQ(world.all<level_failed_complete>().size(), 1u);
    EXPECT_FALSE(world.all<level_failed_complete>().front()->ended());
}

INSTANTIATE_TEST_SUITE_P(EachMission, SecondScene, ::testing::Range(0, static_cast<int>(second::missions().size())));

TEST_F(SecondScene, AMissionNumberOutsideTheListIsBroughtIntoRange) {
    load(57);
    EXPECT_TRUE(world.find(fmt::format("Mission {}", second::missions().size())));
    load(-3);
    EXPECT_TRUE(world.find("Mission 1"));
}

TEST_F(SecondScene, AWinLeftInTheChannelFromAnEarlierRunDoesNotEndTheMission) {
    outcome_channel::win(world);
    load(0);
    wait(2s);
    EXPECT_FALSE(world.all<level_failed_complete>().front()->ended());
}

}  // namespace
}  // namespace vx
