/*
 * Checks buying and browsing in the attachment shop and the rifle carousel, and what each leaves
 * in the save. Tests set coins and owned levels before open(), move through the shop by buttons or
 * direct calls, and then compare the balance, the saved levels and the models on show. The shop
 * offers the level above the one owned, and browsing moves that offer without saving it; only a
 * confirmed purchase writes the level and takes the coins. A step() after a direct call or a
 * changed key lets the screen catch up before it is read.
 */
#include "menu_fixture.h"

namespace vx {
namespace {

using catalogue::Kind;

class ShopTest : public MenuTest {
protected:
    /// The variants of a kind that are showing on the four shop models.
    int variantsShowing(Kind kind) {
        // A total over the four models, so 4 is the count when each model wears exactly one
        // variant of the part.
        int count = 0;
        for (const Ref<Object>& model : shop().Guns) {
            const Ref<Object> part = model->child(0).childNamed(catalogue::attachment(kind).value);
            for (Object* variant : part->children()) count += variant->active() ? 1 : 0;
        }
        return count;
    }
    // Goes to the armoury first and then opens the shop straight on the given kind, without
    // pressing a button for it.
    void openShop(Kind kind) {
        press("PLAY");
        shop().open(kind);
        step();
    }
};

struct Purchase {
    Kind kind;
    int owned;
    int coins;
    bool refused;
    int levelAfter;
    int coinsAfter;
};

class PurchaseTest : public ShopTest, public testing::WithParamInterface<Purchase> {};

// The offer starts one level above the one owned, so the price expected is that of owned + 1. A
// refused purchase must change neither level nor coins. An accepted one is confirmed twice and may
// be charged only once.
TEST_P(PurchaseTest, ChargesTheShownLevelOnceOrRefuses) {
    const Purchase& c = GetParam();
    save().set(keys::firstTime, 1);
    save().set(catalogue::attachment(c.kind).levelKey, c.owned);
    save().set(keys::coins, c.coins);
    open();
    openShop(c.kind);
    EXPECT_EQ(shop().PriceOfPart->text, std::to_string(catalogue::price(c.kind, c.owned + 1)));
    press("BUY PART");
    EXPECT_EQ(shown(shop().SorryPanel), c.refused);
    if (!c.refused) {
        press("CONFIRM");
        shop().ConfirmBuyPart();  // a second tap on the closing dialog
    }
    EXPECT_EQ(catalogue::level(save(), c.kind), c.levelAfter);
    EXPECT_EQ(coins(), c.coinsAfter);
}

// For scope and muzzle, one coin too few is refused and the exact price is accepted, leaving 0.
// The ammunition row pays 24000 for level 3, so 30000 becomes 6000.
INSTANTIATE_TEST_SUITE_P(
    Shop, PurchaseTest,
    testing::Values(Purchase{Kind::Scope, 0, 3999, true, 0, 3999}, Purchase{Kind::Scope, 0, 4000, false, 1, 0},
                    Purchase{Kind::Muzzle, 0, 6999, true, 0, 6999}, Purchase{Kind::Muzzle, 0, 7000, false, 1, 0},
                    Purchase{Kind::Ammo, 2, 30000, false, 3, 6000}, Purchase{Kind::Magazine, 1, 10000, false, 2, 0}));

TEST_F(ShopTest, BrowsingShowsOneVariantAndThePriceFollowsIt) {
    save().set(keys::firstTime, 1);
    save().set(keys::gunScope, 1);
    save().set(keys::coins, 20000);
    open();
    openShop(Kind::Scope);
    EXPECT_EQ(shop().k, 2);
    EXPECT_EQ(variantsShowing(Kind::Scope), 4);  // one on each model
    // From the offered level 2 this goes to 3, back to 2 and on to 1. Each move has to switch the
    // old variant off as it switches the new one on, or the count would rise above 4.
    shop().Right();
    shop().Left();
    shop().Left();
    step();
    EXPECT_EQ(variantsShowing(Kind::Scope), 4);
    EXPECT_EQ(shop().k, 1);
    // The level owned cannot be bought again; the one below it can, and costs its own price.
    EXPECT_FALSE(shown(shop().BuyButton));
    // Back from 1 to 3, which can be bought without owning 2. Only the price of level 3 is
    // charged: 20000 - 14000 = 6000.
    shop().Right();
    shop().Right();
    step();
    EXPECT_EQ(shop().PriceOfPart->text, "14000");
    press("BUY PART");
    press("CONFIRM");
    EXPECT_EQ(coins(), 6000);
    EXPECT_EQ(save().getInt(keys::gunScope), 3);
}

// Browsing changes the models and the offered level without buying. Back has to undo all of it:
// the offer returns to 0, the stock part is put back on the models and their turntables run again.
TEST_F(ShopTest, TheShopHoldsTheRiflesStillAndLeavingItSetsThemTurningAndForgetsTheBrowsing) {
    save().set(keys::firstTime, 1);
    open();
    openShop(Kind::Muzzle);
    EXPECT_EQ(menu().BackString, "GunUpgradation");
    for (const Ref<Object>& model : shop().Guns) EXPECT_FALSE(model->get<Turntable>().enabled()) << model->name();
    shop().Right();
    EXPECT_EQ(shop().l, 2);
    press("Back");
    EXPECT_TRUE(shown(menu().GunSelection1));
    EXPECT_FALSE(shown(menu().GunUpgradation));
    EXPECT_EQ(menu().BackString, "GunSelection");
    EXPECT_EQ(shop().l, 0);
    for (const Ref<Object>& model : shop().Guns) EXPECT_TRUE(model->get<Turntable>().enabled()) << model->name();
    // The models show the stock muzzle again, not the level browsed.
    EXPECT_EQ(variantsShowing(Kind::Muzzle), 4);
    // Child 0 of a part is its stock variant. The count alone would also be 4 with a browsed level
    // left on each model.
    const Ref<Object> muzzle = shop().Guns[0]->child(0).childNamed("Muzzle");
    EXPECT_TRUE(muzzle->child(0).active());
}

// With level 2 owned the shop opens on 3, and two steps left reach 1. Buying it charges the 4000
// of that level, 5000 - 4000 = 1000, and the saved level goes down from 2 to 1.
TEST_F(ShopTest, ALowerLevelCanBeBoughtAgain) {
    save().set(keys::firstTime, 1);
    save().set(keys::gunScope, 2);
    save().set(keys::coins, 5000);
    open();
    openShop(Kind::Scope);
    shop().Left();
    shop().Left();
    step();
    press("BUY PART");
    press("CONFIRM");
    EXPECT_EQ(save().getInt(keys::gunScope), 1);
    EXPECT_EQ(coins(), 1000);
}

class RifleBuyTest : public ShopTest, public testing::WithParamInterface<int> {};

// One step right is the rifle that costs 25000, tested one coin short and at the exact price. The
// purchase also puts the rifle in the player's hand, and the repeated confirmation must not charge
// or change anything more.
TEST_P(RifleBuyTest, BuysARifleOnlyWithTheCoinsForIt) {
    const int balance = GetParam();
    save().set(keys::firstTime, 1);
    save().set(keys::coins, balance);
    open();
    press("PLAY");
    press("Right");
    press("BUY");
    const bool affordable = balance >= 25000;
    EXPECT_EQ(shown(carousel().SorryPanel), !affordable);
    if (affordable) {
        press("YES");
        carousel().ConfirmGunBuy();
    }
    EXPECT_EQ(coins(), affordable ? 0 : balance);
    EXPECT_EQ(save().getInt(keys::ownsDsr50), affordable ? 1 : 0);
    EXPECT_EQ(save().getInt(keys::gun), affordable ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shop, RifleBuyTest, testing::Values(24999, 25000));

TEST_F(ShopTest, AThumbnailOfARifleForSaleIsShownButTheMissionGetsTheHuntingRifle) {
    save().set(keys::firstTime, 1);
    open();
    press("PLAY");
    press("Thumb 4");
    EXPECT_EQ(carousel().i, 4);
    EXPECT_EQ(carousel().PriceText->text, "60,000");
    EXPECT_TRUE(shown(carousel().BuyGun4Button));
    // Looking at a rifle already saves it as the one in hand, even when it isn't owned. The launch
    // therefore has to check ownership and fall back to rifle 0.
    EXPECT_EQ(save().getInt(keys::gun), 4);
    EXPECT_EQ(save().getInt(keys::gunCurrentSprite), 4);
    menu().RandomMission();
    EXPECT_EQ(save().getInt(keys::gun), 0);
    EXPECT_TRUE(waitUntil([&] { return world.sceneName() == "final sniper city"; }, 2s));
    // The mission is drawn at random, so only its range can be checked, 0 to 36, and that both
    // keys hold the same index.
    const int index = save().getInt(keys::levelNum);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 36);
    EXPECT_EQ(save().getInt(keys::levelNum1), index);
}

TEST_F(ShopTest, TheVideoRifleOnTheCarouselHidesBothVideoButtons) {
    save().set(keys::firstTime, 1);
    open();
    press("PLAY");
    press("Right");
    press("Right");
    // Calls the reward handler directly in place of a finished video. The rifle and its video flag
    // are both saved, and the offer has to go from the carousel and from the title.
    carousel().AfterGunReward();
    step();
    EXPECT_EQ(save().getInt(keys::ownsKm50), 1);
    EXPECT_EQ(save().getInt(keys::videoKm50), 1);
    EXPECT_FALSE(shown(carousel().WatchVideoBtn));
    EXPECT_FALSE(menu().RewardGun->active());
}

TEST_F(ShopTest, TheHuntingRiflesStatsFollowItsAttachments) {
    save().set(keys::firstTime, 1);
    save().set(keys::gunMuzzle, 2);
    open();
    press("PLAY");
    EXPECT_EQ(carousel().Range->child(1).get<Text>().text, "75 ft");
    // The keys are changed while the armoury is open, so the stats have to be read from the save
    // again as frames pass and not only when the panel opens.
    save().set(keys::gunMuzzle, 1);
    step();
    EXPECT_EQ(carousel().Range->child(1).get<Text>().text, "50 M");
    save().set(keys::gunScope, 0);
    step();
    EXPECT_EQ(carousel().MaxZoom->child(1).get<Text>().text, "1x");
    // The hunting rifle wears the scope bought: level 2 alone; at level 3 the carousel leaves the parts as they are.
    save().set(keys::gunScope, 2);
    step();
    const auto& scopes = carousel().Gun1Scopes;
    EXPECT_FALSE(scopes[0]->active());
    EXPECT_FALSE(scopes[1]->active());
    EXPECT_TRUE(scopes[2]->active());
    // This check depends on level 2 having been shown just before: scopes[2] is on only because
    // level 3 leaves the parts untouched.
    save().set(keys::gunScope, 3);
    step();
    EXPECT_TRUE(scopes[2]->active());
}

}  // namespace
}  // namespace vx
