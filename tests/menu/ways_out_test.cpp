/*
 * Walks a table of screens and dialogs through one parameterised test, which seeds the save, opens
 * the menu, presses the road of buttons, checks that the screen shows, leaves it and checks that
 * it is gone. The table is doubled, so a row runs once with its own button and once with Escape.
 * Rows hold functions instead of object references, because the table is built before any menu
 * exists. A last test covers Escape with nothing open on the title.
 */
#include <functional>

#include "menu_fixture.h"
#include "platform/input/input.h"
#include "platform/storage/settings.h"

namespace vx {
namespace {

// Declared ahead because the case's functions take the fixture by reference, while the fixture
// names the case as its parameter type.
class WayOutTest;

/// A screen or dialog, how a player reaches it, and the button that leaves it.
struct WayOutCase {
    // Goes into failure messages and, cleaned up, into the test's name, so it must be unique in
    // the table.
    const char* name;
    std::function<void(WayOutTest&)> prepare;  ///< the save, before the menu opens
    std::vector<const char*> road;             ///< buttons pressed to reach it
    std::function<Ref<Object>(WayOutTest&)> shown;
    const char* leave;
    // The table rows leave it false; cases() sets it on the second copy of each.
    bool byEscape;
};

class WayOutTest : public MenuTest, public testing::WithParamInterface<WayOutCase> {
public:
    // The table's lambdas are not members of the fixture, so they reach the save, services and
    // screens through these public accessors.
    Preferences& prefs() { return save(); }
    Settings& settings() { return world.service<Settings>(); }
    MainMenu& theMenu() { return menu(); }
    UpgradationOfGuns& theShop() { return shop(); }
    GunSelection& theCarousel() { return carousel(); }
    MyLevelSelection& theGrid() { return grid(); }
    Ref<Object> named(std::string_view name) { return world.find(name); }

protected:
    // Press and release fall in separate frames, so the key is up again when the menu is checked.
    void escape() {
        world.service<Input>().keyDown(Key::Escape);
        step();
        world.service<Input>().keyUp(Key::Escape);
        step();
    }
};

/// A player who was welcomed on an earlier day.
void returning(WayOutTest& test, int coins) {
    test.prefs().set(keys::firstTime, 1);
    test.prefs().set(keys::coins, coins);
}

TEST_P(WayOutTest, EveryScreenAndDialogIsLeftByItsButtonAndByEscape) {
    const WayOutCase& way = GetParam();
    way.prepare(*this);
    open();
    for (const char* button : way.road) {
        press(button);
        // A fatal failure inside press() only leaves press(), so the loop has to stop itself
        // before it presses on from the wrong screen.
        if (HasFatalFailure()) return;
    }
    wait(0.2s);
    const Ref<Object> dialog = way.shown(*this);
    // Without this check, a dialog that never opened would pass the last expectation.
    ASSERT_TRUE(shown(dialog)) << way.name << " is not reached";
    if (way.byEscape) {
        escape();
    } else {
        press(way.leave);
    }
    wait(2.5s);  // the welcome's coins fly to the counter before it goes
    EXPECT_FALSE(shown(dialog)) << way.name << " stays";
}

std::vector<WayOutCase> cases() {
    const auto day = [](WayOutTest& t) {
        returning(t, 0);
        t.prefs().set(keys::dailyRewardCanvas, 2);
    };
    // Enough coins to be asked for confirmation; with none, the same buttons lead to the refusal
    // panel.
    const auto rich = [](WayOutTest& t) { returning(t, 100000); };
    const auto poor = [](WayOutTest& t) { returning(t, 0); };
    const auto offline = [](WayOutTest& t) {
        returning(t, 0);
        t.settings().offline = true;
    };
    const auto guided = [](WayOutTest& t) {
        returning(t, 11000);
        t.prefs().set(keys::levelComplete, 1);
    };
    // Takes a pointer to member and reads it only when the test runs, since there is no menu yet
    // when the table is made.
    const auto panel = [](Ref<Object> MainMenu::*member) {
        return [member](WayOutTest& t) { return t.theMenu().*member; };
    };
    const std::vector<WayOutCase> table = {
        {"welcome", [](WayOutTest&) {}, {}, panel(&MainMenu::RewardPanel), "COLLECT", false},
        {"settings", poor, {"Settings"}, panel(&MainMenu::SettingPanel), "CLOSE", false},
        {"quit", poor, {"Settings", "QUIT GAME"}, panel(&MainMenu::QuitPanel), "STAY", false},
        {"more games", poor, {"More Games"}, panel(&MainMenu::MorePanel), "NOT NOW", false},
        {"no video", offline, {"Free Coins"}, panel(&MainMenu::AdsNotAvailablePanel), "OK", false},
        {"armoury", poor, {"PLAY"}, panel(&MainMenu::GunSelection1), "Back", false},
        {"grid", poor, {"PLAY", "EQUIP"}, panel(&MainMenu::LevelSelection), "Back", false},
        {"shop", poor, {"PLAY", "UPGRADE"}, panel(&MainMenu::GunUpgradation), "Back", false},
        {"buy rifle",
         rich,
         {"PLAY", "Right", "BUY"},
         [](WayOutTest& t) { return t.theCarousel().BuyConfirmPanel; },
         "NO",
         false},
        {"rifle refused",
         poor,
         {"PLAY", "Right", "BUY"},
         [](WayOutTest& t) { return t.theCarousel().SorryPanel; },
         "OK",
         false},
        {"fit part",
         rich,
         {"PLAY", "UPGRADE", "SCOPE", "BUY PART"},
         [](WayOutTest& t) { return t.theShop().ConfirmPanel; },
         "CANCEL",
         false},
        {"part refused",
         poor,
         {"PLAY", "UPGRADE", "SCOPE", "BUY PART"},
         [](WayOutTest& t) { return t.theShop().SorryPanel; },
         "OK",
         false},
        {"guided advice",
         guided,
         {"PLAY", "EQUIP"},
         [](WayOutTest& t) { return t.theGrid().RecommendationPanel; },
         "UPGRADE NOW",
         false},
        {"daily reward", day, {}, [](WayOutTest& t) { return t.named("Daily Canvas"); }, "Close Window", false},
        {"daily prize", day, {"CLAIM"}, [](WayOutTest& t) { return t.named("You Got"); }, "GREAT", false},
    };
    std::vector<WayOutCase> both;
    for (const WayOutCase& each : table) {
        both.push_back(each);
        both.push_back(each);
        both.back().byEscape = true;
    }
    return both;
}

INSTANTIATE_TEST_SUITE_P(Menu, WayOutTest, testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = std::string(info.param.name) + (info.param.byEscape ? " by escape" : " by button");
    // Test names allow only letters, digits and underscores: "buy rifle" left by Escape becomes
    // "buy_rifle_by_escape".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

TEST_F(MenuTest, EscapeOnTheBareTitleAsksBeforeQuitting) {
    save().set(keys::firstTime, 1);
    open();
    world.service<Input>().keyDown(Key::Escape);
    step();
    EXPECT_TRUE(shown(menu().QuitPanel));
}

}  // namespace
}  // namespace vx
