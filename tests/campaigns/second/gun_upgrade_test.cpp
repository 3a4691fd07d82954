/*
 * Drives the rifle shop through its button methods and checks what they leave in the save and on
 * the shown objects. Values the shop reads when it starts are saved before screen(), which builds
 * the models, buttons and camera and then steps the world once. After that a test calls the shop
 * or its camera directly, and steps or waits where the effect comes with a later frame. The stored
 * rifle number, the coins and the purchase flags carry state from one call to the next, while
 * pause_game::gun_up is a static request that comes from outside the screen.
 */
#include "campaigns/second/gun_upgrade.h"

#include "core/panels/pause_game.h"
#include "platform/ui/controls.h"
#include "second_fixture.h"
#include "services/names/keys.h"
#include "services/names/tags.h"

namespace vx {
namespace {

/// The rifle screen over four small rifles, each with three scopes, two of every other part, and the stand and the
/// camera that look at them.
class GunUpgradeTest : public SecondTest {
protected:
    Preferences& save() { return world.service<Preferences>(); }

    // Assigns guns, buy_btn, Name and foc before the single step at the end, because the screen
    // starts in that step and works with these references. The parts are not assigned: the screen
    // collects them into items, which shown() reads.
    gun_upgrade& screen() {
        Object& stand = world.create("Stand").setTag(tags::menuGun);
        Object& host = world.create("Upgrade");
        gun_upgrade& upgrade = host.add<gun_upgrade>();
        for (int rifle = 0; rifle < 4; ++rifle) {
            Object& model = stand.addChild(fmt::format("Rifle {}", rifle));
            Object& parts = model.addChild("Parts").setTag(tags::gunIn);
            for (std::string_view kind : {"scope", "muzzle", "magazine", "ammo"}) {
                Object& holder = parts.addChild(kind, {0, 0, 1});
                holder.setTag(kind);
                // Three scopes leave one in the middle, so a step between parts can be told from a
                // stop at either end.
                for (int item = 0; item < (kind == "scope" ? 3 : 2); ++item)
                    holder.addChild(fmt::format("{} {}", kind, item));
            }
            // Hidden at first, so a model found active later was shown by the screen and not left
            // on by this setup.
            model.setActive(false);
            upgrade.guns.emplace_back(model);
        }
        upgrade.buy_btn = world.create("Buy");
        upgrade.world().create("Upgrade Button").setTag(tags::upgradeButton).add<Button>();
        upgrade.Name = host.add<Text>();
        Object& camera = world.create("Camera").setPosition({0, 0, -5});
        upgrade.foc = camera.add<follow_camera>();
        step();
        return upgrade;
    }
    Button& upgradeButton() { return world.findWithTag(tags::upgradeButton)->get<Button>(); }
    std::vector<bool> shown(const gun_upgrade& upgrade, std::size_t kind) {
        std::vector<bool> flags;
        for (const Ref<Object>& item : upgrade.items[kind]) flags.push_back(item->active());
        return flags;
    }
};

// Rifle 1 costs 2000: with 1999 coins the purchase changes nothing, with 2000 it leaves 0 and sets
// gun_purchase_1. Owning the rifle hides the buy button and enables the upgrade button.
TEST_F(GunUpgradeTest, BuysARifleOnceWithExactlyItsPrice) {
    gun_upgrade& upgrade = screen();
    EXPECT_EQ(save().getInt("Gun_money_3"), 20000);
    upgrade.Right_gun();
    EXPECT_EQ(save().getInt(keys::gun), 1);
    EXPECT_TRUE(upgrade.buy_btn->active());
    EXPECT_FALSE(upgradeButton().interactable);
    save().set(keys::coins, 1999);
    upgrade.Buy_Gun();
    EXPECT_EQ(save().getInt(keys::coins), 1999);
    save().set(keys::coins, 2000);
    upgrade.Buy_Gun();
    EXPECT_EQ(save().getInt(keys::coins), 0);
    EXPECT_EQ(save().getInt("gun_purchase_1"), 1);
    EXPECT_FALSE(upgrade.buy_btn->active());
    EXPECT_TRUE(upgradeButton().interactable);
    save().set(keys::coins, 5000);
    upgrade.Buy_Gun();  // already owned
    EXPECT_EQ(save().getInt(keys::coins), 5000);
}

TEST_F(GunUpgradeTest, StopsAtEitherEndAndNamesTheRifleOnlyOnceStepped) {
    save().set(keys::gun, 3);
    gun_upgrade& upgrade = screen();
    step();
    EXPECT_EQ(upgrade.Name->text, "HUNTING RIFLE");
    EXPECT_TRUE(upgrade.guns[3]->active());
    upgrade.Right_gun();
    step();
    EXPECT_EQ(save().getInt(keys::gun), 3);
    EXPECT_EQ(upgrade.Name->text, "M21");
    EXPECT_TRUE(upgrade.buy_btn->active());  // refreshed for the shown rifle, which is not owned
    // Five steps from rifle 3 are two more than it takes to reach 0, so the extra two must leave
    // the number at 0 and not turn it negative.
    for (int i = 0; i < 5; ++i) upgrade.Left_gun();
    EXPECT_EQ(save().getInt(keys::gun), 0);
    EXPECT_TRUE(upgrade.guns[0]->active());
    EXPECT_FALSE(upgrade.guns[1]->active());
}

// The four models have indexes 0 to 3, so a stored 4 shows model 3. A step left counts from the
// shown model and not from the stored number, which gives 3 - 1 = 2.
TEST_F(GunUpgradeTest, ARifleNumberFromTheMainMenuShowsTheLastModel) {
    save().set(keys::gun, 4);
    gun_upgrade& upgrade = screen();
    EXPECT_TRUE(upgrade.guns[3]->active());
    EXPECT_EQ(save().getInt(keys::gun), 4);  // the main campaign's choice is left alone
    upgrade.Left_gun();
    EXPECT_EQ(save().getInt(keys::gun), 2);
}

TEST_F(GunUpgradeTest, BrowsesTheChosenKindFromItsStoredPartAndKeepsItAfterBack) {
    gun_upgrade& upgrade = screen();
    upgrade.Scope_Upgrade();
    step();
    EXPECT_EQ(shown(upgrade, 0), (std::vector<bool>{true, false, false}));
    upgrade.Left_Parts();
    EXPECT_EQ(upgrade.shownPart(), 0);
    upgrade.Right_Parts();
    upgrade.Right_Parts();
    // The third step right has nowhere to go: 0, 1, 2 and then 2 again.
    upgrade.Right_Parts();
    EXPECT_EQ(shown(upgrade, 0), (std::vector<bool>{false, false, true}));
    upgrade.foc->Back();
    upgrade.Left_Parts();
    EXPECT_EQ(shown(upgrade, 0), (std::vector<bool>{false, true, false}));
    upgrade.Magazine_Upgrade();
    step();
    upgrade.Right_Parts();
    EXPECT_EQ(shown(upgrade, 2), (std::vector<bool>{false, true}));
    EXPECT_EQ(shown(upgrade, 0), (std::vector<bool>{false, true, false}));
}

// The stored 9 becomes 1, the last index of the two muzzles, both in what is shown and in
// shownPart().
TEST_F(GunUpgradeTest, AStoredPartBeyondTheListIsBroughtIntoIt) {
    save().set("gun_muzzle_purchase0", 9);
    save().set("gun_muzzle_0", 9);
    gun_upgrade& upgrade = screen();
    EXPECT_EQ(shown(upgrade, 1), (std::vector<bool>{false, true}));
    upgrade.Muzzle_Upgrade();
    step();
    EXPECT_EQ(upgrade.shownPart(), 1);
    upgrade.parts_buy_btn = world.create("Buy Part");
    // Hidden by hand so that finding it active afterwards can only come from Buy_Parts().
    upgrade.parts_buy_btn->setActive(false);
    upgrade.Buy_Parts();
    EXPECT_TRUE(upgrade.parts_buy_btn->active());
}

TEST_F(GunUpgradeTest, TheCameraGlidesToAPartOnlyWhenFollowedAlone) {
    gun_upgrade& upgrade = screen();
    Object& camera = upgrade.foc->object();
    // The scope holder stands at z 1, so this offset puts the camera's goal at (0, 0.5, 0), the
    // position checked after the glide. Back() then returns it to z -5 at once, with no step in
    // between.
    upgrade.foc->offset = {0, 0.5f, -1};
    upgrade.Scope_Upgrade();  // a switch of kind, with no glide
    wait(0.5s);
    EXPECT_NEAR(camera.position().z, -5, 1e-4f);
    upgrade.foc->scope_follow();
    wait(2s);
    EXPECT_NEAR(camera.position().z, 0, 0.05f);
    EXPECT_NEAR(camera.position().y, 0.5f, 0.05f);
    upgrade.foc->Back();
    EXPECT_NEAR(camera.position().z, -5, 1e-4f);
    EXPECT_TRUE(follow_camera::scope_bool);
}

// The flag is static and outlives a screen, so the start has to clear it as well as act on it:
// rifle 2 becomes 1, and a later start would not step again.
TEST_F(GunUpgradeTest, ARequestFromThePauseMenuStepsOneRifleLeft) {
    save().set(keys::gun, 2);
    pause_game::gun_up = true;
    screen();
    EXPECT_FALSE(pause_game::gun_up);
    EXPECT_EQ(save().getInt(keys::gun), 1);
}

}  // namespace
}  // namespace vx
