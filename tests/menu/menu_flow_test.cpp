/*
 * Drives the menu scene by pressing buttons by name and calling its methods, then checks what is
 * shown and what is saved. A typical test fills the save, calls open(), presses its way through
 * the panels and reads back keys, labels and active flags. The save has to be filled before
 * open(), because the scene takes its starting state from it. Setting firstTime to 1 skips the
 * welcome gift, which would otherwise come first. The scroll band and reward table checks need no
 * scene and work on numbers alone.
 */
#include "core/intro/animated_text.h"
#include "core/mission/game_stat.h"
#include "core/panels/mission_rewards.h"
#include "menu/icon_handler.h"
#include "menu_fixture.h"
#include "platform/storage/settings.h"
#include "platform/ui/graphics.h"

namespace vx {
namespace {

// The payout is tied to the coin animation, not to the tap: 1.4 s after collecting, the balance is
// still 0 while the coins fly, and 0.2 s later it is 10000. The flag and the coins have to appear
// together, and the repeated close must not pay a second 10000.
TEST_F(MenuTest, TheWelcomeGiftIsPaidOnceAndMarkedWithIt) {
    open();
    ASSERT_TRUE(shown(menu().RewardPanel));
    EXPECT_EQ(save().getInt(keys::firstTime), 0);  // a player who quits now is welcomed again
    press("COLLECT");
    menu().RewardPanelClose();  // the second tap of a double tap
    wait(1.4s);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(menu().AnimatedCoinGameObject->child(9).active(), true);
    wait(0.2s);
    EXPECT_EQ(coins(), 10000);
    EXPECT_EQ(save().getInt(keys::firstTime), 1);
    EXPECT_FALSE(shown(menu().RewardPanel));
}

// Each Back press undoes one forward step, so the grid returns to the rifles and the rifles to the
// title. BackString holds the current target of Back and has to change with the panel.
TEST_F(MenuTest, ANewPlayersRoadThroughTheMenuCanBeWalkedBack) {
    save().set(keys::firstTime, 1);
    open();
    press("PLAY");
    EXPECT_TRUE(shown(menu().GunSelection1));
    press("EQUIP");
    EXPECT_TRUE(shown(menu().LevelSelection));
    EXPECT_EQ(menu().BackString, "BacktoGuns");
    press("Back");
    EXPECT_TRUE(shown(menu().GunSelection1));
    press("Back");
    EXPECT_TRUE(shown(menu().MainPanel));
    // The two dialogs close with different buttons, so the loop picks the label by dialog. Both
    // panels are checked only after the loop, when neither may still be open.
    for (const char* dialog : {"Settings", "More Games"}) {
        press(dialog);
        press(std::string_view(dialog) == "Settings" ? "CLOSE" : "NOT NOW");
    }
    EXPECT_FALSE(shown(menu().SettingPanel));
    EXPECT_FALSE(shown(menu().MorePanel));
    press("Rate");
    ASSERT_EQ(opened.size(), 1U);
}

// PLAY, Back and PLAY again are three paced actions: the first two leave the cover hidden, the
// third shows it and puts the counter back to 0. The cover has to lift by itself within 2.9 s, as
// nothing is pressed to close it.
TEST_F(MenuTest, EveryThirdPacedActionCoversTheMenuForAnInterstitial) {
    save().set(keys::firstTime, 1);
    open();
    press("PLAY");
    press("Back");
    EXPECT_FALSE(shown(menu().AdsLoading));
    press("PLAY");
    EXPECT_TRUE(shown(menu().AdsLoading));
    EXPECT_EQ(menu().Ads_Counter, 0);
    wait(2.9s);
    EXPECT_FALSE(shown(menu().AdsLoading));
}

TEST_F(MenuTest, AfterAWonMissionTheMenuOpensOnTheGrid) {
    save().set(keys::firstTime, 1);
    // Set before open(), since the menu decides while loading which panel to start on. Back must
    // then work as if the player had walked to the grid through the title and the rifles.
    GameStat::DummyStats = 1;
    open();
    EXPECT_TRUE(shown(menu().LevelSelection));
    press("Back");
    EXPECT_TRUE(shown(menu().GunSelection1));
    press("Back");
    EXPECT_TRUE(shown(menu().MainPanel));
}

TEST_F(MenuTest, TheMusicSliderIsKeptAndShownAsAPercentage) {
    save().set(keys::firstTime, 1);
    open();
    menu().MusicSlider->setValue(0.456f);
    // The label is rounded to a whole percentage, 45.6 becoming 46, while the save keeps the exact
    // 0.456 so that no precision is lost.
    EXPECT_EQ(menu().musicslidertxt->text, "46");
    EXPECT_FLOAT_EQ(save().getFloat(keys::musicValue), 0.456f);
}

TEST_F(MenuTest, AVideoForCoinsPaysFiveHundredAndOfflineShowsWhy) {
    save().set(keys::firstTime, 1);
    open();
    // Calls the reward handler directly, so no video has to play. The balance and the title's
    // label are checked separately because both must follow the payment.
    menu().AfterRewardedComplete();
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(menu().MenuScore->text, "500");
    world.service<Settings>().offline = true;
    press("Free Coins");
    EXPECT_TRUE(shown(menu().AdsNotAvailablePanel));
}

// The random mission's cooldown, on the wall clock

TEST_F(MenuTest, TheRandomMissionCoolsDownOnTheWallClock) {
    save().set(keys::firstTime, 1);
    open();
    Button& random = world.find("Random Mission")->get<Button>();
    random.object().get<PersistentCooldownWithTime>().OnButtonClick();
    step();
    EXPECT_FALSE(random.interactable);
    // The cooldown lasts ten minutes and one frame has already passed, so the label reads 09:59
    // rather than 10:00.
    EXPECT_EQ(world.find("Cooldown")->get<Text>().text, "Cooldown: 09:59");
    // Moves the date without running the frames between. Ten minutes less 4:30.5 and the 1.1 s
    // wait leaves about 5:28.4, shown as 05:28 with the fraction dropped. The wait gives the label
    // time to refresh.
    world.time().setDate(noon + std::chrono::minutes(4) + std::chrono::milliseconds(30500));
    wait(1.1s);
    EXPECT_EQ(world.find("Cooldown")->get<Text>().text, "Cooldown: 05:28");
    // One second past the ten minutes: the button must unlock by itself and the label return to
    // its idle wording.
    world.time().setDate(noon + std::chrono::minutes(10) + std::chrono::seconds(1));
    wait(1.1s);
    EXPECT_TRUE(random.interactable);
    EXPECT_EQ(world.find("Cooldown")->get<Text>().text, "Sniper Urgent Assignment");
}

struct StoredClick {
    const char* text;
    bool locked;
};

class CooldownAtStartTest : public MenuTest, public testing::WithParamInterface<StoredClick> {};

// A stored click that can't be read as a date must not lock the button, and the pending timer is
// cleared from 5 to 0 so that the bad entry isn't met again. The rows here all expect an open
// button; the locked case with a recent click is in ACooldownSurvivesARestart.
TEST_P(CooldownAtStartTest, AStoredClickLocksOnlyWhileItCanBeReadAndIsRecent) {
    save().set(keys::firstTime, 1);
    save().set(keys::randomMissionTimer, 5);
    save().set(keys::lastButtonClickTime, std::string(GetParam().text));
    open();
    EXPECT_EQ(world.find("Random Mission")->get<Button>().interactable, !GetParam().locked);
    EXPECT_EQ(save().getInt(keys::randomMissionTimer), GetParam().locked ? 5 : 0);
}

// The last text has the shape of a date but month 13, day 40 and hour 99, so the reader has to
// check ranges as well as the pattern.
INSTANTIATE_TEST_SUITE_P(Menu, CooldownAtStartTest,
                         testing::Values(StoredClick{"", false}, StoredClick{"14/05/2024 at noon", false},
                                         StoredClick{"2024-13-40 99:00:00", false}));

// Four of the ten minutes were used before the menu loaded. Six remain, and the frames spent
// opening bring the label to 05:59, so the countdown runs from the stored click and doesn't start
// afresh.
TEST_F(MenuTest, ACooldownSurvivesARestart) {
    save().set(keys::firstTime, 1);
    save().set(keys::randomMissionTimer, 5);
    save().set(keys::lastButtonClickTime, storedDate(noon - std::chrono::minutes(4)));
    open();
    EXPECT_FALSE(world.find("Random Mission")->get<Button>().interactable);
    EXPECT_EQ(world.find("Cooldown")->get<Text>().text, "Cooldown: 05:59");
}

// The mission grid

TEST_F(MenuTest, TheGridLaunchesAMissionInRangeAndLoadsBehindTheBar) {
    save().set(keys::firstTime, 1);
    // One more than the highest index of the grid. Opening it has to bring the saved value down to
    // 36, so that Levels[36] is the last tile reached.
    save().set(keys::levelComplete, 37);
    open();
    press("PLAY");
    press("EQUIP");
    EXPECT_EQ(save().getInt(keys::levelComplete), 36);
    EXPECT_TRUE(grid().Levels[36]->interactable);
    EXPECT_EQ(MyLevelSelection::scrollBand(36), 1235);
    press("Mission 5");
    // Picking a tile stores the mission's number counted from one, and START turns it into an
    // index counted from zero. Mission 5 is therefore 5 here, pays missionRewards[4], and becomes
    // 4 in both keys once launched.
    EXPECT_EQ(save().getInt(keys::levelNum), 5);
    EXPECT_EQ(grid().LevelRewardstxt->text, std::to_string(missionRewards[4]));
    press("START");
    EXPECT_EQ(save().getInt(keys::levelNum), 4);
    EXPECT_EQ(save().getInt(keys::levelNum1), 4);
    EXPECT_EQ(grid().loading_text->text, "00");
    // After 6 s the menu must still be up, and the mission scene has to arrive within the next 2
    // s. Changing the pace of the bar means changing both limits.
    wait(6s);
    EXPECT_EQ(world.sceneName(), "Menu Scene");  // the bar takes its time, however fast the load
    EXPECT_TRUE(waitUntil([&] { return world.sceneName() == "final sniper city"; }, 2s));
}

// No tile is pressed, so START has to choose by itself. With no mission won the newest one has
// index 0, and the saved index must be exactly that rather than -1. The briefing is written before
// the launch to take that path with nothing picked too.
TEST_F(MenuTest, AnUnpickedLaunchTakesTheNewestMissionAndNeverAnIndexOutside) {
    save().set(keys::firstTime, 1);
    save().set(keys::levelNum, 0);  // "level_num" 0 would give -1 in the menu's copy
    open();
    press("PLAY");
    press("EQUIP");
    grid().MissionDes->get<AnimatedText>().write();
    press("START");
    EXPECT_EQ(save().getInt(keys::levelNum), 0);
}

struct Band {
    int won;
    float y;
};

TEST(ScrollBand, FollowsTheNewestMission) {
    // The rows sit on both sides of each step: 14 wins still give 0 and 15 give 712, 29 still give
    // 712 and 30 give 1235.
    for (const Band& band : {Band{0, 0}, Band{14, 0}, Band{15, 712}, Band{29, 712}, Band{30, 1235}, Band{36, 1235}})
        EXPECT_EQ(MyLevelSelection::scrollBand(band.won), band.y) << band.won;
}

// The grid's advice while the player has only the hunting rifle

struct Advice {
    // Becomes the suffix of the test's name, so it has to be unique and use only letters, digits
    // and underscores.
    const char* name;
    int won, gun, ownsDsr50, scope, magazine, muzzle, ammo;
    const char* text;  ///< nullptr: no advice shown
    // An index into the highlights array of the test, so both must keep the same order. It is not
    // read when text is null.
    int highlight;     ///< scope, muzzle, magazine, ammunition
};

class AdviceTest : public MenuTest, public testing::WithParamInterface<Advice> {};

TEST_P(AdviceTest, TheLastMatchingAdviceStaysAndABetterRifleNeedsNone) {
    const Advice& c = GetParam();
    save().set(keys::firstTime, 1);
    // Marks the guided scope purchase as already given, which leaves only the ordinary advice to
    // be tested.
    save().set(keys::upgradeTutorial, 1);
    save().set(keys::levelComplete, c.won);
    save().set(keys::gun, c.gun);
    save().set(keys::ownsDsr50, c.ownsDsr50);
    save().set(keys::gunScope, c.scope);
    save().set(keys::gunMagazine, c.magazine);
    save().set(keys::gunMuzzle, c.muzzle);
    save().set(keys::gunAmmo, c.ammo);
    open();
    // The grid has not been walked to at this point, so the panel's own flag is read and not
    // whether it can be seen.
    EXPECT_EQ(grid().RecommendationPanel->active(), c.text != nullptr);
    if (!c.text) return;
    EXPECT_EQ(grid().RecText->text, c.text);
    const std::array<Ref<Object>, 4> highlights{grid().HighlightedScope, grid().HighlightedMuzzle,
                                                grid().HighlightedMagazine, grid().HighlightedAmmo};
    // Checks all four highlights, so one left on from an earlier matching rule fails as well as a
    // missing one.
    for (int h = 0; h < 4; ++h) EXPECT_EQ(highlights[static_cast<std::size_t>(h)]->active(), h == c.highlight) << h;
}

// The first two rows differ only in wins: with the same parts, 3 wins advise the muzzle and 5 the
// ammunition, because a later matching rule replaces an earlier one. The last two rows have gaps
// in their parts but expect silence, one for the rifle in hand and one for the rifle owned.
INSTANTIATE_TEST_SUITE_P(
    Menu, AdviceTest,
    testing::Values(Advice{"all_stock_after_five", 5, 0, 0, 1, 0, 0, 0,
                           "It is recommend to upgrade your gun's  Ammo to increase the Damage", 3},
                    Advice{"muzzle_after_three", 3, 0, 0, 1, 0, 0, 0,
                           "It is recommend to upgrade your gun's  Muzzle to increase the Range", 1},
                    Advice{"second_scope", 10, 0, 0, 1, 3, 3, 3, "It is recommend to upgrade your gun's  Scope", 0},
                    Advice{"first_scope_only_guided_once", 1, 0, 0, 0, 0, 0, 0, nullptr, 0},
                    Advice{"everything_bought_in_time", 20, 0, 0, 3, 3, 3, 3, nullptr, 0},
                    Advice{"another_rifle_in_hand", 5, 2, 0, 0, 0, 0, 0, nullptr, 0},
                    Advice{"a_better_rifle_owned", 5, 0, 1, 0, 0, 0, 0, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// With the other three parts at level 3, the magazine at level 1 is the only one left to advise.
// The shop has to open on the next level, 2, at that level's price.
TEST_F(MenuTest, TheAdvicesUpgradeButtonOpensTheShopOnTheLevelItAdvises) {
    save().set(keys::firstTime, 1);
    save().set(keys::upgradeTutorial, 1);
    save().set(keys::levelComplete, 12);
    save().set(keys::gunScope, 3);
    save().set(keys::gunMagazine, 1);
    save().set(keys::gunMuzzle, 3);
    save().set(keys::gunAmmo, 3);
    open();
    press("PLAY");
    press("EQUIP");
    press("UPGRADE NOW");
    EXPECT_EQ(shop().Dummy, "Magazine");
    EXPECT_EQ(shop().m, 2);
    EXPECT_EQ(shop().PriceOfPart->text, "10000");
    EXPECT_TRUE(shown(menu().GunUpgradation));
}

// The guided scope purchase

struct Guided {
    int won;  ///< a player who could not pay for the scope after the first mission is guided when he first can
    int coins;
    bool starts;
};

class GuidedUpgradeTest : public MenuTest, public testing::WithParamInterface<Guided> {};

// While the guide runs, the ways out are locked: the grid's back button first, then CANCEL in the
// dialog. The tutorial flag is saved as soon as the guide starts, before anything is bought. After
// the purchase the buttons must be usable again, or the player would be stuck in later dialogs.
TEST_P(GuidedUpgradeTest, StartsOnlyWhenTheScopeCanBePaidAndGivesTheButtonsBack) {
    save().set(keys::firstTime, 1);
    save().set(keys::levelComplete, GetParam().won);
    save().set(keys::coins, GetParam().coins);
    open();
    press("PLAY");
    press("EQUIP");
    const bool starts = GetParam().starts;
    EXPECT_EQ(shown(grid().RecommendationPanel), starts);
    EXPECT_EQ(grid().backon->interactable, !starts);
    EXPECT_EQ(save().getInt(keys::upgradeTutorial), starts ? 1 : 0);
    if (!starts) return;
    EXPECT_EQ(grid().RecText->text, "It is recommend to upgrade your gun's  Scope");
    press("UPGRADE NOW");
    EXPECT_EQ(shop().k, 1);
    EXPECT_EQ(shop().PriceOfPart->text, "4000");
    press("BUY PART");
    EXPECT_FALSE(world.find("CANCEL")->get<Button>().interactable);
    press("CONFIRM");
    EXPECT_EQ(save().getInt(keys::gunScope), 1);
    EXPECT_EQ(coins(), GetParam().coins - 4000);
    const Object& canvas = *world.find("Menu Canvas");
    EXPECT_TRUE(canvas.descendantNamed("CANCEL")->get<Button>().interactable);
    EXPECT_TRUE(canvas.descendantNamed("LATER")->get<Button>().interactable);
    press("Back");
    EXPECT_TRUE(shown(menu().GunSelection1));
}

// The scope costs 4000, so 3999 is one coin short and must not start the guide, which could not be
// finished. With 11000 the purchase leaves 7000.
INSTANTIATE_TEST_SUITE_P(Menu, GuidedUpgradeTest,
                         testing::Values(Guided{1, 3999, false}, Guided{1, 11000, true}, Guided{5, 11000, true}));

// The requirement icons and the reward table

TEST(MissionRewards, PayForEveryUpgradeThatTheNextMissionAsksFor) {
    using requirements::Mark;
    using requirements::Quality;
    // What each quality's level costs to reach from the one before, bought in order.
    const auto kindOf = [](Quality quality) {
        switch (quality) {
            case Quality::Zoom: return catalogue::Kind::Scope;
            case Quality::Magazine: return catalogue::Kind::Magazine;
            case Quality::Range: return catalogue::Kind::Muzzle;
            // Damage leaves the switch for the return below it, so the function has a value on
            // every path.
            case Quality::Damage: break;
        }
        return catalogue::Kind::Ammo;
    };
    // The level reached for each quality, kept across missions so that a part already paid for is
    // not counted again. The quality's enumerator is the index.
    std::array<int, 4> bought{};
    int spent = 0, earned = catalogue::welcomeGift;
    for (int won = 0; won < std::ssize(requirements::rows()); ++won) {
        for (const auto& slot : requirements::rows()[static_cast<std::size_t>(won)].slots) {
            if (!slot || slot->mark == Mark::Met) continue;
            const int needed = slot->mark == Mark::AtLeastTwo ? 2 : 1;
            int& level = bought[static_cast<std::size_t>(slot->quality)];
            // Pays for each missing level in turn: from 0 to a needed 2 it adds the prices of
            // levels 1 and 2. The reference stores the new level in bought.
            for (; level < needed; ++level) spent += catalogue::price(kindOf(slot->quality), level + 1);
        }
        // Compared before this mission's reward is added, since a mission can't pay for the
        // upgrades needed to play it.
        EXPECT_GE(earned, spent) << "before mission " << won + 1;
        earned += missionRewards[static_cast<std::size_t>(won)];
    }
}

// Met and unmet are separate flags because both are false when the mission doesn't ask for that
// quality.
struct IconCase {
    int gun, won, scope, ammo;
    bool zoomMet, zoomUnmet, damageMet, damageUnmet;
};

class IconTest : public MenuTest, public testing::WithParamInterface<IconCase> {};

TEST_P(IconTest, MarksWhatTheNextMissionAsks) {
    const IconCase& c = GetParam();
    save().set(keys::firstTime, 1);
    save().set(keys::gun, c.gun);
    // AdviceTest expects no advice for an owner of this rifle, so the recommendation stays out of
    // these cases.
    save().set(keys::ownsDsr50, 1);
    save().set(keys::levelComplete, c.won);
    save().set(keys::gunScope, c.scope);
    save().set(keys::gunAmmo, c.ammo);
    open();
    press("PLAY");
    press("EQUIP");
    step();
    const Object& zoom = *menu().LevelSelection->descendantNamed("Zoom Need");
    const Object& damage = *menu().LevelSelection->descendantNamed("Damage Need");
    EXPECT_EQ(zoom.child(0).active(), c.zoomMet);
    EXPECT_EQ(zoom.child(1).active(), c.zoomUnmet);
    EXPECT_EQ(damage.child(0).active(), c.damageMet);
    EXPECT_EQ(damage.child(1).active(), c.damageUnmet);
}

// The first and third rows have the same scope, which is enough after 2 wins but not after 10. The
// last row has no attachments at all, yet rifle 1 meets both needs.
INSTANTIATE_TEST_SUITE_P(Menu, IconTest,
                         testing::Values(IconCase{0, 2, 1, 0, true, false, true, false},
                                         IconCase{0, 2, 0, 0, false, true, true, false},
                                         IconCase{0, 10, 1, 0, false, true, false, false},
                                         IconCase{0, 16, 0, 2, true, false, true, false},
                                         IconCase{1, 30, 0, 0, true, false, true, false}));

}  // namespace
}  // namespace vx
