#include <functional>

#include "content/scenes/menu/menu_scene.h"
#include "core/intro/animated_text.h"
#include "menu/daily_rewards.h"
#include "menu/gun_selection.h"
#include "menu/level_selection.h"
#include "menu/main_menu.h"
#include "menu/upgradation_of_guns.h"
#include "platform/render/drawing_test.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "support/text_checks.h"

namespace vx {
namespace {

/// The share of pixels that differ clearly between two pictures of one size.
float differingShare(const Image& a, const Image& b) {
    int differing = 0;
    for (std::size_t p = 0; p + 3 < a.pixels.size() && p + 3 < b.pixels.size(); p += 4) {
        int distance = 0;
        for (std::size_t c = 0; c < 3; ++c) distance += std::abs(a.pixels[p + c] - b.pixels[p + c]);
        if (distance > 24) ++differing;
    }
    return static_cast<float>(differing) / static_cast<float>(std::max<std::size_t>(a.pixels.size() / 4, 1));
}

bool underScrollView(const Object& object) {
    for (const Object* up = object.parent(); up; up = up->parent())
        if (up->find<ScrollView>()) return true;
    return false;
}

/// Every screen and dialog of the menu, reached in the order a player meets them, drawn at the shapes of screen the
/// menu is laid out for. Each picture is checked for text that runs into other text, is cut short, or leaves the
/// screen, and kept for a person to look at when VEXMOOR_SHOTS names a folder.
class MenuPictureTest : public DrawingTest, public testing::WithParamInterface<Vec2> {
protected:
    static inline const Time::Date noon =
        std::chrono::sys_days{std::chrono::year{2024} / 5 / 14} + std::chrono::hours(12);

    void SetUp() override {
        windowSize = GetParam();
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        world.provide<LinkOpener>(std::make_unique<LinkOpener>([](const std::string&) { return true; }));
        world.time().setDate(noon);
        world.addScene("Splash", [](World&) {});
        world.addScene("Menu Scene", buildMenuScene);
        world.addScene("final sniper city", [](World&) {});
    }

    Preferences& save() { return world.service<Preferences>(); }
    MainMenu& menu() { return *MainMenu::Instance; }
    Ref<Object> find(std::string_view name) { return world.find(name); }

    void open() {
        world.loadScene(1);
        step(3);
    }
    /// Whether the showroom's model `model` can be seen: the picture with it differs from the one without it.
    void expectDrawn(const Ref<Object>& model) {
        ASSERT_TRUE(model && model->activeInScene());
        const Image with = drawn(world.service<Ui>().drawList());
        model->setActive(false);
        const Image without = drawn(world.service<Ui>().drawList());
        model->setActive(true);
        step();
        EXPECT_GT(differingShare(with, without), 0.008f) << model->name() << " stands in the showroom unseen";
    }

    /// Draws the screen, keeps it as `name`, and checks the texts under `root`.
    void look(std::string_view name, const Ref<Object>& root) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(root && root->activeInScene()) << "not shown";
        const Image picture = drawn(world.service<Ui>().drawList());
        keep(picture,
             fmt::format("menu-{}x{}-{}.png", static_cast<int>(windowSize.x), static_cast<int>(windowSize.y), name));
        expectTextsClear(world, *root, underScrollView);
        const Vec2 screen = world.service<Display>().size();
        // Every button a finger can reach is a touch target of at least 7% of the screen's height.
        for (const Ref<Button>& button : world.all<Button>()) {
            if (!button->object().activeInScene() || !button->usable() || !within(button->object(), *root)) continue;
            const Ref<RectTransform> rect = button->object().find<RectTransform>();
            if (!rect) continue;
            EXPECT_GE(rect->screenRect().size.y, 0.07f * screen.y - 0.5f)
                << button->object().name() << " is too small to touch";
        }
    }
};

TEST_P(MenuPictureTest, EveryScreenAndDialogLooksFinished) {
    // A fresh save: the welcome, then the first start's pointers.
    open();
    look("welcome", menu().RewardPanel);
    press("COLLECT");
    wait(2s);
    look("first-start-title", menu().MainPanel);
    press("PLAY");
    look("first-start-armoury", menu().GunSelection1);
    press("Back");
    open();  // the first start's pointers last until the menu is loaded again

    look("title", menu().MainPanel);
    // The title's own dialogs
    press("Settings");
    look("settings", menu().SettingPanel);
    press("QUIT GAME");
    look("quit", menu().QuitPanel);
    press("STAY");
    press("More Games");
    look("more-games", menu().MorePanel);
    press("NOT NOW");
    menu().AfterRewardedComplete();
    step();
    look("coins-reward", menu().getRewrdPopup);
    wait(3s);
    menu().AfterGunReward();
    step();
    look("rifle-reward", menu().getRewrdPopup1);
    wait(3s);
    // The armoury, a rifle in hand and one for sale
    press("PLAY");
    wait(3s);  // past the interstitial's cover
    look("armoury", menu().GunSelection1);
    GunSelection& carousel = menu().GunSelection1->get<GunSelection>();
    press("Right");
    wait(1s);
    look("armoury-for-sale", menu().GunSelection1);
    save().set(keys::coins, 100000);
    press("BUY");
    look("buy-rifle", carousel.BuyConfirmPanel);
    press("NO");
    save().set(keys::coins, 0);
    press("BUY");
    look("rifle-not-enough-coins", carousel.SorryPanel);
    press("OK");
    press("Thumb 4");
    wait(1s);
    look("armoury-slr", menu().GunSelection1);
    expectDrawn(carousel.Guns[4]);
    press("Thumb 0");

    // The attachment shop, the camera gliding to each kind
    save().set(keys::coins, 100000);
    press("UPGRADE");
    UpgradationOfGuns& shop = find(objects::menuManager)->get<UpgradationOfGuns>();
    for (const char* kind : {"SCOPE", "MUZZLE", "MAGAZINE", "AMMO"}) {
        press(kind);
        wait(1.5s);
        look(fmt::format("shop-{}", kind), shop.UpgradePanel);
    }
    press("BUY PART");
    look("part-confirm", shop.ConfirmPanel);
    press("CANCEL");
    save().set(keys::coins, 0);
    press("BUY PART");
    look("part-not-enough-coins", shop.SorryPanel);
    press("OK");
    press("Back");

    // The grid, its briefing and its far end
    press("EQUIP");
    wait(0.5s);
    press("Mission 1");
    wait(4s);
    look("grid", menu().LevelSelection);
    MyLevelSelection& grid = *MyLevelSelection::Instance;
    // The grid and its briefing side by side, every tile inside the grid.
    const Rect gridBox = find("Grid")->get<RectTransform>().screenRect();
    const Rect briefBox = find("Mission Description")->get<RectTransform>().screenRect();
    EXPECT_LE(gridBox.end().x, briefBox.origin.x) << "the grid runs under its briefing";
    EXPECT_LE(briefBox.end().x, world.service<Display>().size().x);
    for (const Ref<Button>& tile : grid.Levels) {
        const Rect box = tile->object().get<RectTransform>().screenRect();
        EXPECT_TRUE(box.origin.x >= gridBox.origin.x && box.end().x <= gridBox.end().x)
            << tile->object().name() << " lies past the grid's edge";
    }
    grid.ScrollBarOfLevel->parent()->get<ScrollView>().setNormalizedPosition({0, 0});
    step(2);
    look("grid-end", menu().LevelSelection);
    press("START");
    wait(0.5s);
    look("loading", grid.LoadingPanel);
}

TEST_P(MenuPictureTest, TheGuidedPurchaseTheRandomMissionAndTheDailyReward) {
    save().set(keys::firstTime, 1);
    save().set(keys::levelComplete, 1);
    save().set(keys::coins, 11000);
    save().set(keys::dailyRewardCanvas, 2);
    open();
    const Ref<Object> daily = find("Daily Reward");
    DailyRewardsInterface& panel = daily->get<DailyRewardsInterface>();
    look("daily-reward", panel.canvas);
    press("CLAIM");
    look("daily-reward-claimed", panel.panelReward);
    press("GREAT");
    step();
    look("daily-reward-countdown", panel.canvas);
    press("CLOSE");

    press("PLAY");
    press("EQUIP");
    look("recommendation-guided", MyLevelSelection::Instance->RecommendationPanel);
    press("UPGRADE NOW");
    wait(1.5s);
    UpgradationOfGuns& shop = find(objects::menuManager)->get<UpgradationOfGuns>();
    look("shop-guided", shop.UpgradePanel);
    press("BUY PART");
    look("part-confirm-guided", shop.ConfirmPanel);
    press("CONFIRM");
    wait(1s);
    look("shop-after-guided", shop.UpgradePanel);
    press("Back");
    press("Back");

    world.service<Settings>().offline = true;
    press("Free Coins");
    look("no-video", menu().AdsNotAvailablePanel);
    press("OK");
    world.service<Settings>().offline = false;
    press("Random Mission");
    wait(0.2s);
    look("random-mission", MyLevelSelection::Instance->LoadingPanel);
}

TEST_P(MenuPictureTest, TheSevenDailyRewardsAndTheRandomMissionsCooldown) {
    save().set(keys::firstTime, 1);
    save().set(keys::dailyRewardCanvas, 2);
    for (int day = 1; day <= 7; ++day) {
        SCOPED_TRACE(day);
        if (day > 1) {
            save().set(keys::lastReward, day - 1);
            save().set(keys::lastRewardTime, roundTripDate(noon - std::chrono::hours(25)));
        }
        open();
        DailyRewardsInterface& panel = find("Daily Reward")->get<DailyRewardsInterface>();
        look(fmt::format("daily-day-{}", day), panel.canvas);
        press("CLAIM");
        look(fmt::format("daily-day-{}-claimed", day), panel.panelReward);
        press("GREAT");
        press("CLOSE");
    }
    // The seventh day's rifle, in the armoury
    press("PLAY");
    wait(3s);
    press("Thumb 4");
    wait(1s);
    look("armoury-slr-owned", menu().GunSelection1);
    expectDrawn(menu().GunSelection1->get<GunSelection>().Guns[4]);
    press("Back");

    // The urgent assignment a minute after it was played: the title counts down to the next one.
    const std::string clicked = find("Random Mission")->get<PersistentCooldownWithTime>().lastClickKey;
    save().set(clicked, storedDate(noon - std::chrono::minutes(1)));
    save().set(keys::randomMissionTimer, 5);
    open();
    wait(1.5s);
    look("random-mission-cooldown", menu().MainPanel);
    EXPECT_FALSE(find("Random Mission")->get<Button>().usable());
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuPictureTest,
                         testing::Values(Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}, Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                             return fmt::format("{}x{}", static_cast<int>(info.param.x),
                                                static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace vx
