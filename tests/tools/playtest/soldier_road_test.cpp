#include <gtest/gtest.h>

#include "campaigns/soldier/menus.h"
#include "menu/main_menu.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "playtest/soldier_bot.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx::playtest {
namespace {

/// Whether the level button of this number can be pressed on the menu shown.
bool levelOpen(World& world, int level) {
    const Ref<Object> button = world.find(fmt::format("Level {}", level));
    return button && button->get<Button>().interactable;
}

struct RoadCase {
    const char* name;
    bool soundOffInTheLevels;  ///< switched off on the soldier menu, which must not silence the main menu
};

class SoldierRoad : public testing::TestWithParam<RoadCase> {};

// Each case is one run of the game: a process of its own, as ctest runs every test.
TEST_P(SoldierRoad, FromTheMainPanelToLevelTwoAndHomeToTheMenuWithItsSound) {
    SoldierRun run(11, std::nullopt);
    World& world = run.world();
    world.service<Preferences>().set(keys::firstTime, 1);
    run.open(scenes::mainMenu);
    ASSERT_TRUE(run.waitForScene(scenes::mainMenu));

    ASSERT_TRUE(run.tap("SOLDIER LEVELS"));
    ASSERT_TRUE(run.waitForScene(scenes::soldierMenu));
    if (GetParam().soundOffInTheLevels) {
        ASSERT_TRUE(run.tap("SOUND ON"));
    }
    ASSERT_TRUE(run.tap("PLAY"));
    ASSERT_TRUE(run.tap("Band 1"));
    EXPECT_FALSE(levelOpen(world, 2)) << "a fresh save has only the first level open";
    ASSERT_TRUE(run.tap("Level 1"));
    ASSERT_TRUE(run.waitForScene(scenes::soldierLevels));
    const SoldierRun::Outcome first = run.playLevel(SoldierGoal::Win);
    ASSERT_TRUE(first.won);

    // Next goes back to the bands, where the level just won has opened the one after it.
    ASSERT_TRUE(run.tap("Next"));
    ASSERT_TRUE(run.waitForScene(scenes::soldierMenu));
    ASSERT_TRUE(run.tap("Band 1"));
    EXPECT_TRUE(levelOpen(world, 2));
    EXPECT_FALSE(levelOpen(world, 3));
    ASSERT_TRUE(run.tap("Level 2"));
    ASSERT_TRUE(run.waitForScene(scenes::soldierLevels));
    EXPECT_EQ(world.service<Audio>().volume(), GetParam().soundOffInTheLevels ? 0.0f : 1.0f);

    ASSERT_TRUE(run.waitFor([&] { return run.shown("Pause"); }, 5));
    ASSERT_TRUE(run.tap("Pause"));
    EXPECT_TRUE(run.shown("Paused"));
    EXPECT_LT(world.time().scale, 0.01f);
    EXPECT_TRUE(world.service<Audio>().paused());
    ASSERT_TRUE(run.tap("Home"));
    ASSERT_TRUE(run.waitForScene(scenes::loading));
    ASSERT_TRUE(run.waitForScene(scenes::mainMenu, 30)) << "the loading screen waits on a stopped clock";

    // The main menu is back, running and heard, with its theme playing.
    run.waitFor([] { return false; }, 1);
    EXPECT_EQ(world.time().scale, 1.0f);
    EXPECT_FALSE(world.service<Audio>().paused());
    EXPECT_GT(world.service<Audio>().volume(), 0.0f);
    const std::vector<Ref<MainMenu>> menus = world.all<MainMenu>();
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_TRUE(menus.front()->MusicOfMenu);
    EXPECT_TRUE(menus.front()->MusicOfMenu->playing());
    EXPECT_TRUE(run.shown("Soldier Levels"));
    EXPECT_FALSE(run.faulted());
}

INSTANTIATE_TEST_SUITE_P(Sound, SoldierRoad,
                         testing::Values(RoadCase{"On", false}, RoadCase{"SwitchedOffInTheLevels", true}),
                         [](const testing::TestParamInfo<RoadCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::playtest
