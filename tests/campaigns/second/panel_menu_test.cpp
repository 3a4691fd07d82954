/*
 * Checks a menu controller that switches between screens, pays a first gift, starts missions and
 * shows the chosen rifle's figures, together with the grid of mission buttons. menu() hands back a
 * controller that has not started yet, so a test can still change the save, the static request
 * flag or the controller's references; the first step then starts it. From there the tests call
 * the button methods and compare screen(), the panels and the saved numbers. The mission counter
 * is shared with another campaign and can exceed this one's range, so the tests expect it to be
 * limited when used but left unchanged in the save.
 */
#include "campaigns/second/panel_menu.h"

#include "core/panels/pause_game.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "second_fixture.h"
#include "services/names/keys.h"

namespace vx {
namespace {

class PanelMenuTest : public SecondTest {
protected:
    Preferences& save() { return world.service<Preferences>(); }
    // Returns before any step, so the controller's start is still to come and the caller must step
    // the world to get it.
    start_game_new& menu() {
        Object& host = world.create("Panel Menu");
        start_game_new& controller = host.add<start_game_new>();
        for (Ref<Object>* screen : {&controller.main_screen, &controller.level_selection, &controller.Gun_upgrade,
                                    &controller.settings_panel, &controller.quit_panel, &controller.reward_panel}) {
            *screen = world.create("Screen");
        }
        // The other screens are created active. This one is hidden so that finding it active shows
        // that the gift was given.
        controller.reward_panel->setActive(false);
        return controller;
    }
};

// The gift is 1000 on top of the 52000 already there, not a replacement for it. A second
// controller in the same world finds the gift taken, so the coins stay at 53000 and its own panel
// stays hidden.
TEST_F(PanelMenuTest, TheFirstStartAddsItsGiftToWhatWasEarnedOnce) {
    save().set(keys::coins, 52000);
    start_game_new& first = menu();
    step();
    EXPECT_EQ(save().getInt(keys::coins), 53000);
    EXPECT_TRUE(first.reward_panel->active());
    start_game_new& again = menu();
    step();
    EXPECT_EQ(save().getInt(keys::coins), 53000);
    EXPECT_FALSE(again.reward_panel->active());
}

/// Where the back button leads from each screen.
struct BackCase {
    const char* name;
    // A pointer to the button method that opens the screen under test, called on the controller
    // just before Back().
    void (start_game_new::*open)();
    start_game_new::Screen after;
};

class PanelBackTest : public PanelMenuTest, public testing::WithParamInterface<BackCase> {};

TEST_P(PanelBackTest, WalksBack) {
    start_game_new& controller = menu();
    step();
    // Every case passes through the level list first. For the settings this matters: Back() leads
    // to the main screen, not to the list they were opened over.
    controller.level_Select_panel();
    (controller.*GetParam().open)();
    controller.Back();
    EXPECT_EQ(controller.screen(), GetParam().after);
}

using S = start_game_new::Screen;
INSTANTIATE_TEST_SUITE_P(Screens, PanelBackTest,
                         testing::Values(BackCase{"SettingsOverLevels", &start_game_new::settings_On, S::Main},
                                         BackCase{"Levels", &start_game_new::level_Select_panel, S::GunUpgrade},
                                         BackCase{"GunSelection", &start_game_new::Gun_Select_panel, S::GunUpgrade},
                                         BackCase{"GunUpgrade", &start_game_new::Gun_Upgrade_panel, S::Main}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelMenuTest, BackOnTheMainScreenAsksToQuit) {
    start_game_new& controller = menu();
    step();
    // Created active by menu(), so it is hidden here to make Back() the one that shows it.
    controller.quit_panel->setActive(false);
    controller.Back();
    EXPECT_TRUE(controller.quit_panel->active());
}

// A stored progress of 30 selects mission 21, the highest number used here, while the counter
// itself keeps 30. The static request is cleared so that the next menu opens normally.
TEST_F(PanelMenuTest, AMissionLeftForTheListOpensTheList) {
    save().set(keys::levelComplete, 30);  // the main campaign's progress, beyond this campaign
    pause_game::level_panel = true;
    start_game_new& controller = menu();
    step();
    EXPECT_EQ(controller.screen(), S::LevelSelection);
    EXPECT_FALSE(pause_game::level_panel);
    EXPECT_EQ(save().getInt(keys::levelNum), 21);
    EXPECT_EQ(save().getInt(keys::levelComplete), 30);
}

// Rifle 3 has no purchase flag, so the launch falls back to rifle 0; rifle 2 is kept once
// gun_purchase_2 is 1. The requested mission 40 is brought down to 21.
TEST_F(PanelMenuTest, LaunchesOnlyWithARifleOwnedHere) {
    world.addScene("main_scene", [](World&) {});
    start_game_new& controller = menu();
    step();
    save().set(keys::gun, 3);
    controller.set_level_number(40);
    controller.gameplay();
    EXPECT_EQ(save().getInt(keys::gun), 0);
    EXPECT_EQ(save().getInt(keys::levelNum), 21);
    save().set(keys::gun, 2);
    save().set("gun_purchase_2", 1);
    controller.gameplay();
    EXPECT_EQ(save().getInt(keys::gun), 2);
}

TEST_F(PanelMenuTest, TheStoreButtonsOpenTheMakersPageAndThisGamesPage) {
    std::vector<std::string> opened;
    // Replaces the opener with one that records each link and reports success, so nothing leaves
    // the test and the order of the two calls can be compared.
    world.provide<LinkOpener>(std::make_unique<LinkOpener>([&opened](const std::string& link) {
        opened.push_back(link);
        return true;
    }));
    start_game_new& controller = menu();
    step();
    controller.More_Yes();
    controller.Rate();
    const Settings::Links& links = world.service<Settings>().links;
    EXPECT_EQ(opened, (std::vector<std::string>{links.developer, links.store}));
}

TEST_F(PanelMenuTest, TheCardShowsTheRifleInHandAndKeepsItForANumberBeyondTheFour) {
    start_game_new& controller = menu();
    for (StatRow& row : controller.rows) {
        Object& host = world.create("Row");
        row.slider = host.add<Slider>();
        // The highest reading checked is 9.2, so a range up to 10 can hold each of them.
        row.slider->max = 10;
        row.label = world.create("Words").add<Text>();
    }
    controller.Name = world.create("Name").add<Text>();
    // Flattens the card into one list, the name first and then value and label for each row, so a
    // single comparison covers it.
    auto card = [&controller] {
        std::vector<std::string> seen{controller.Name->text};
        for (const StatRow& row : controller.rows)
            seen.push_back(fmt::format("{} {}", row.slider->value(), row.label->text));
        return seen;
    };
    const std::vector<std::string> km50{"KM50", "7.8 78%", "7.5 750ft", "6 6x", "7.8 78%"};
    save().set(keys::gun, 2);
    step();
    EXPECT_EQ(card(), km50);
    save().set(keys::gun, 3);
    step();
    EXPECT_EQ(card(), (std::vector<std::string>{"M21", "9 90%", "8 800ft", "9 9x", "9.2 92%"}));
    // Goes back to KM50 before trying 4. Were 4 treated as the last rifle, the card would turn to
    // M21, so seeing KM50 proves that it was left as it was.
    save().set(keys::gun, 2);
    step();
    save().set(keys::gun, 4);
    step();
    EXPECT_EQ(card(), km50);
}

/// The grid by progress: current, cleared and locked buttons.
class GridTest : public PanelMenuTest, public testing::WithParamInterface<int> {};

// With progress 37 the current button is min(37, 21) = 21, buttons 0 to 20 are cleared, and the
// saved counter still reads 37 afterwards.
TEST_P(GridTest, MarksTheNextMissionAndLeavesTheCounterBe) {
    const int progress = GetParam();
    save().set(keys::levelComplete, progress);
    unlock_level& grid = world.create("Grid").add<unlock_level>();
    for (int i = 0; i < second_campaign::missionCount; ++i) {
        // The lists run in parallel, with the mission number as the index into each.
        for (auto* list : {&grid.lock_btn, &grid.current_btn, &grid.cleared_btn, &grid.locked_btn}) {
            list->emplace_back(world.create(fmt::format("Button {}", i)));
        }
    }
    step();
    const int current = std::min(progress, 21);
    for (int i = 0; i < second_campaign::missionCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        EXPECT_EQ(grid.current_btn[at]->active(), i == current) << i;
        EXPECT_EQ(grid.cleared_btn[at]->active(), i < current) << i;
        EXPECT_EQ(grid.lock_btn[at]->active(), i > current) << i;
    }
    EXPECT_EQ(save().getInt(keys::levelComplete), progress);
}

// 0 has nothing cleared, 21 is the last mission itself, and 22 and 37 lie past it and must give
// the same grid as 21.
INSTANTIATE_TEST_SUITE_P(Progress, GridTest, testing::Values(0, 21, 22, 37));

}  // namespace
}  // namespace vx
