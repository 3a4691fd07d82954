/*
 * Checks the mission and weapon carousel through its public calls, the saved preferences and which
 * objects are active. One fixture builds a carousel with little more than a start button, for the
 * rules on missions, coins and ammunition. A second adds screens, part models and purchase
 * buttons, for what the player sees. Tests that depend on the opening state write their
 * preferences before building the carousel, because it reads them as it starts.
 */
#include "campaigns/second/carousel_menu.h"

#include "core/panels/pause_game.h"
#include "platform/ui/controls.h"
#include "second_fixture.h"
#include "services/names/keys.h"

namespace vx {
namespace {

class CarouselTest : public SecondTest {
protected:
    Preferences& save() { return world.service<Preferences>(); }
    // Only the start button is assigned, so tests using this helper also run the carousel with its
    // screens and models unset. The step lets the component start before the test goes on.
    start_script& menu() {
        start_script& carousel = world.create("Carousel").add<start_script>();
        carousel.start_Mission = world.create("Start").add<Button>();
        step();
        return carousel;
    }
};

TEST_F(CarouselTest, OpensOnTheNewestMissionAndLocksTheOneAfter) {
    save().set(keys::levelComplete1, 0);
    start_script& carousel = menu();
    EXPECT_EQ(carousel.shownMission(), 0);
    EXPECT_TRUE(carousel.start_Mission->interactable);
    // With 0 saved, mission 0 is the newest one open. One step right shows mission 1, which is
    // locked, yet the saved level number still follows the display.
    carousel.level_select_right();
    EXPECT_FALSE(carousel.start_Mission->interactable);
    EXPECT_EQ(save().getInt(keys::levelNum), 1);
}

TEST_F(CarouselTest, AfterTheLastWinOpensOnTheLastMission) {
    save().set(keys::levelComplete1, 22);
    start_script& carousel = menu();
    // The saved 22 lies one past the last mission index, 21, so the opening position has to be
    // held to the end of the list.
    EXPECT_EQ(carousel.shownMission(), 21);
    EXPECT_EQ(save().getInt(keys::levelNum), 21);
}

TEST_F(CarouselTest, MissionsFiveAndEightGetThreeMagazines) {
    save().set(keys::levelComplete1, 10);
    start_script& carousel = menu();
    std::map<int, int> magazines;
    // Starting from mission 10, ten steps left visit 9 down to 0, so each index read below has
    // been recorded. Missions are counted from 0 here.
    for (int i = 0; i < 10; ++i) {
        carousel.level_select_left();
        magazines[carousel.shownMission()] = save().getInt(keys::ammo);
    }
    EXPECT_EQ(magazines[8], 3);
    EXPECT_EQ(magazines[5], 3);
    EXPECT_EQ(magazines[4], 1);
    // The value 7 is a marker: a step that cannot move must not hand out magazines again, which
    // would overwrite it.
    save().set(keys::ammo, 7);
    carousel.level_select_left();  // already at the first
    EXPECT_EQ(save().getInt(keys::ammo), 7);
}

TEST_F(CarouselTest, BuyingChargesOnceAndBrowsingEquips) {
    start_script& carousel = menu();
    // Rifle 4 does not belong to this carousel, and the purchase is expected to fall back to rifle
    // 1.
    save().set(keys::gun, 4);  // the main menu's last rifle
    save().set(keys::coins, 9000);
    carousel.assign_price_tag(9000);
    carousel.transaction(start_script::Kind::Scope, 3);
    EXPECT_EQ(save().getInt(keys::coins), 0);
    EXPECT_EQ(save().getInt(keys::gun), 1);
    // Buying alone does not fit the part. The scope number changes only when the owned scope is
    // browsed to, further down.
    EXPECT_EQ(save().getInt("gun_1_scope"), 0);
    // The coins are refilled to the full price, so a second charge would be affordable and would
    // show up as a lower balance.
    save().set(keys::coins, 9000);
    carousel.transaction(start_script::Kind::Scope, 3);
    EXPECT_EQ(save().getInt(keys::coins), 9000);
    carousel.browse(start_script::Kind::Scope, 3);
    EXPECT_EQ(save().getInt("gun_1_scope"), 3);
    EXPECT_FLOAT_EQ(save().getFloat("gun_1_Zoom"), 0.4f);
}

TEST_F(CarouselTest, TooFewCoinsBuyNothing) {
    start_script& carousel = menu();
    carousel.no_Coins = world.create("No Coins");
    // Hidden by hand first, so that finding it active later proves the refused purchase showed it.
    carousel.no_Coins->setActive(false);
    // Selects the second rifle, whose saved entries begin with gun_2.
    carousel.gunSemiShot();
    save().set(keys::coins, 100);
    carousel.assign_price_tag(4000);
    carousel.transaction(start_script::Kind::Muzzle, 2);
    EXPECT_TRUE(carousel.no_Coins->active());
    EXPECT_EQ(save().getInt(keys::coins), 100);
    EXPECT_EQ(save().getString("gun_2_Muzzle_2"), "");
}

/// The carousel with its screens, overlays and the parts of its two rifles.
class CarouselScreensTest : public CarouselTest {
protected:
    start_script& screens() {
        start_script& carousel = world.create("Carousel").add<start_script>();
        carousel.start_Mission = world.create("Start").add<Button>();
        // Looping over the addresses of the fields gives each of them an object of its own, so the
        // tests can tell the screens apart.
        for (Ref<Object>* screen :
             {&carousel.Start_game, &carousel.gun_select, &carousel.level_select, &carousel.loading, &carousel.quit,
              &carousel.coins_sprite, &carousel.purchased, &carousel.no_Coins, &carousel.purchase_It}) {
            *screen = world.create("Screen");
        }
        carousel.coins = world.create("Coins").add<Text>();
        for (std::size_t g = 0; g < 2; ++g) {
            carousel.gun[g] = world.create("Rifle");
            for (std::size_t kind = 0; kind < 4; ++kind) {
                // Models run from 0 up to and including the item count, while the buttons below
                // stop one short. Item 4 is therefore model 4 but button 3.
                for (int item = 0; item <= start_script::itemsOf[kind]; ++item) {
                    carousel.models[g][kind].emplace_back(carousel.gun[g]->addChild("Part"));
                }
                carousel.purchaseBars[kind] = world.create("Bar");
                for (int item = 0; item < start_script::itemsOf[kind]; ++item) {
                    carousel.purchaseButtons[kind].emplace_back(world.create("Buy").add<Button>());
                }
            }
        }
        step();
        return carousel;
    }
    // Comparing the whole list also catches a second part left visible beside the right one.
    static std::vector<bool> shown(const std::vector<Ref<Object>>& list) {
        std::vector<bool> flags;
        for (const Ref<Object>& item : list) flags.push_back(item->active());
        return flags;
    }
};

TEST_F(CarouselScreensTest, ARequestFromThePauseMenuOpensTheNewestMissionTwoSecondsLater) {
    save().set(keys::levelComplete1, 6);
    // The request is a static flag, so it can be raised before the carousel exists. The carousel
    // must clear it on starting, or the next one would open the same way.
    pause_game::level_panel = true;
    start_script& carousel = screens();
    EXPECT_FALSE(pause_game::level_panel);
    EXPECT_TRUE(carousel.loading->active());
    EXPECT_FALSE(carousel.level_select->active());
    // Slightly longer than the two seconds under test, so the check does not fall on the very
    // frame of the change.
    wait(2.1s);
    EXPECT_FALSE(carousel.loading->active());
    EXPECT_TRUE(carousel.level_select->active());
    EXPECT_EQ(carousel.shownMission(), 6);
    EXPECT_EQ(save().getInt(keys::levelNum), 6);
    EXPECT_TRUE(carousel.start_Mission->interactable);
}

TEST_F(CarouselScreensTest, TheScopesBrowseToTheFourthAndOfferWhatIsNotOwned) {
    start_script& carousel = screens();
    carousel.gunSingleShot();
    carousel.open(start_script::Kind::Scope);
    EXPECT_TRUE(carousel.purchaseBars[0]->active());
    EXPECT_FALSE(carousel.purchaseBars[2]->active());
    // Four steps from scope 0 reach scope 4. Its button, index 3, is the one that can be pressed,
    // while index 2 for scope 3 is not.
    for (int i = 0; i < 4; ++i) carousel.scope_right();
    EXPECT_EQ(carousel.shownScope(), 4);
    EXPECT_EQ(shown(carousel.models[0][0]), (std::vector<bool>{false, false, false, false, true}));
    EXPECT_FALSE(carousel.purchaseButtons[0][2]->interactable);
    EXPECT_TRUE(carousel.purchaseButtons[0][3]->interactable);
    EXPECT_TRUE(carousel.purchase_It->active());
    wait(1.1s);
    EXPECT_FALSE(carousel.purchase_It->active());
}

TEST_F(CarouselScreensTest, AnOwnedPartIsShownForThreeSecondsAndNotChargedAgain) {
    start_script& carousel = screens();
    carousel.gunSemiShot();
    // Ownership and fitting use separate entries: this one marks magazine 2 as owned, while
    // gun_2_magazine in lower case holds the number of the fitted one.
    save().set("gun_2_Magazine_2", std::string("true"));
    save().set(keys::coins, 5000);
    carousel.assign_price_tag(1500);
    carousel.transaction(start_script::Kind::Magazine, 2);
    EXPECT_TRUE(carousel.purchased->active());
    EXPECT_EQ(save().getInt(keys::coins), 5000);
    // The notice lasts three seconds, and the extra tenth carries the test past its end.
    wait(3.1s);
    EXPECT_FALSE(carousel.purchased->active());
    carousel.open(start_script::Kind::Magazine);
    carousel.browseRight(start_script::Kind::Magazine);
    EXPECT_EQ(save().getInt("gun_2_magazine"), 2);
    EXPECT_EQ(shown(carousel.models[1][2]), (std::vector<bool>{false, false, true}));
}

TEST_F(CarouselScreensTest, TheFittedPartsShowOnBothRiflesAndStrayNumbersStayInRange) {
    save().set("gun_1_scope", 3);
    // Nine is beyond the three muzzles made below, so the last one, index 2, is expected to show.
    // The scope number 3 is within its five and is used as it is.
    save().set("gun_2_muzzle", 9);
    Gun_modyfying& fitted = world.create("Fitted").add<Gun_modyfying>();
    for (auto* list : {&fitted.gun_1_Scope, &fitted.gun_2_Muzzle}) {
        for (int i = 0; i < (list == &fitted.gun_1_Scope ? 5 : 3); ++i) list->emplace_back(world.create("Part"));
    }
    step();
    EXPECT_EQ(shown(fitted.gun_1_Scope), (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(shown(fitted.gun_2_Muzzle), (std::vector<bool>{false, false, true}));
}

}  // namespace
}  // namespace vx
