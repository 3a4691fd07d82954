#include "campaigns/second/carousel_menu.h"

#include "platform/ui/controls.h"
#include "second_fixture.h"
#include "services/names/keys.h"

namespace vx {
namespace {

class CarouselTest : public SecondTest {
protected:
    Preferences& save() { return world.service<Preferences>(); }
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
    carousel.level_select_right();
    EXPECT_FALSE(carousel.start_Mission->interactable);
    EXPECT_EQ(save().getInt(keys::levelNum), 1);
}

TEST_F(CarouselTest, AfterTheLastWinOpensOnTheLastMission) {
    save().set(keys::levelComplete1, 22);
    start_script& carousel = menu();
    EXPECT_EQ(carousel.shownMission(), 21);
    EXPECT_EQ(save().getInt(keys::levelNum), 21);
}

TEST_F(CarouselTest, MissionsFiveAndEightGetThreeMagazines) {
    save().set(keys::levelComplete1, 10);
    start_script& carousel = menu();
    std::map<int, int> magazines;
    for (int i = 0; i < 10; ++i) {
        carousel.level_select_left();
        magazines[carousel.shownMission()] = save().getInt(keys::ammo);
    }
    EXPECT_EQ(magazines[8], 3);
    EXPECT_EQ(magazines[5], 3);
    EXPECT_EQ(magazines[4], 1);
    save().set(keys::ammo, 7);
    carousel.level_select_left();  // already at the first
    EXPECT_EQ(save().getInt(keys::ammo), 7);
}

TEST_F(CarouselTest, BuyingChargesOnceAndBrowsingEquips) {
    start_script& carousel = menu();
    save().set(keys::gun, 4);  // the main menu's last rifle
    save().set(keys::coins, 9000);
    carousel.assign_price_tag(9000);
    carousel.transaction(start_script::Kind::Scope, 3);
    EXPECT_EQ(save().getInt(keys::coins), 0);
    EXPECT_EQ(save().getInt(keys::gun), 1);
    EXPECT_EQ(save().getInt("gun_1_scope"), 0);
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
    carousel.no_Coins->setActive(false);
    carousel.gunSemiShot();
    save().set(keys::coins, 100);
    carousel.assign_price_tag(4000);
    carousel.transaction(start_script::Kind::Muzzle, 2);
    EXPECT_TRUE(carousel.no_Coins->active());
    EXPECT_EQ(save().getInt(keys::coins), 100);
    EXPECT_EQ(save().getString("gun_2_Muzzle_2"), "");
}

}  // namespace
}  // namespace vx
