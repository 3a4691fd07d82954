// The pause menu's own exits and the rate-us stars.
#include <gtest/gtest.h>

#include "core/panels/pause_game.h"
#include "core/rifle/my_zoom_script.h"
#include "mission_fixture.h"
#include "platform/audio/audio.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx {
namespace {

class PauseMenu : public MissionTest {
protected:
    // Searches anew on each call, so after a restart or a scene change it gives the current
    // scene's menu and not a reference to the old one.
    pause_game& menu() { return world.find(objects::canvasOfPanels)->get<pause_game>(); }
};

// A restart raises the try counter from 2 to 3 and copies the 3 saved spare rounds back into the
// ammo pack.
TEST_F(PauseMenu, ARestartCountsOneMoreTryAndRefillsTheSpareRounds) {
    save().set(keys::tryCounter, 2);
    save().set(keys::ammo, 3);
    load(4);
    begin();
    // The pack must differ from 3 before the restart, or the same check afterwards would prove
    // nothing.
    ASSERT_NE(save().getInt(keys::ammoPack), 3);
    menu().pause();
    menu().restart_level();
    EXPECT_EQ(save().getInt(keys::tryCounter), 3);
    EXPECT_EQ(save().getInt(keys::ammoPack), 3) << "until the new mission's rifle counts its own magazine";
    step(2);
    EXPECT_EQ(world.sceneName(), scenes::city);
    EXPECT_FALSE(menu().PauseFlag) << "the mission begins anew";
}

// level_panel is a static, so it survives the change of scene and the next menu can read it.
// Starting a mission has to clear it, or a later visit to the menu would still see the old
// request.
TEST_F(PauseMenu, TheNextExitAsksTheNextMenuForItsLevelsUntilAMissionStartsAgain) {
    load(0);
    begin();
    menu().next();
    EXPECT_TRUE(pause_game::level_panel);
    ASSERT_TRUE(until([&] { return world.sceneName() == scenes::mainMenu; }, 3s));
    EXPECT_TRUE(pause_game::level_panel) << "the request outlives the mission scene";
    load(1);
    EXPECT_FALSE(pause_game::level_panel);
}

// Count is 1 with the scope up and 0 with it down. The pause must remember that the scope was up,
// since the resume has to restore it along with the clock and the volume.
TEST_F(PauseMenu, TheAppOpenPauseTakesTheScopeOutAndTheResumeBringsItBack) {
    load(0);
    begin();
    tap("Scope Button");
    ASSERT_EQ(MyZoomScript::instance->Count, 1);
    stat().PauseForOpenAdFunc();
    EXPECT_EQ(MyZoomScript::instance->Count, 0);
    EXPECT_TRUE(stat().PausePanelforOpenAd->active());
    EXPECT_EQ(world.time().scale, 0.0f);
    EXPECT_EQ(world.service<Audio>().volume(), 0.0f);
    stat().ResumeFun();
    EXPECT_EQ(MyZoomScript::instance->Count, 1);
    EXPECT_FALSE(stat().PausePanelforOpenAd->active());
    EXPECT_EQ(world.time().scale, 1.0f);
    EXPECT_EQ(world.service<Audio>().volume(), 1.0f);
}

// With the fail panel up, the pause is refused as a whole: no pause panel, no change to the scope,
// and a clock that still runs at full speed.
TEST_F(PauseMenu, TheAppOpenPauseLeavesAResultPanelAlone) {
    load(0);
    begin();
    stat().FailFun1();
    // The fail panel does not appear at once, so the wait gives it time before the pause is tried.
    wait(1.2s);
    ASSERT_TRUE(stat().FailPanel->activeInScene());
    const int scope = MyZoomScript::instance->Count;
    stat().PauseForOpenAdFunc();
    EXPECT_FALSE(stat().PausePanelforOpenAd->active());
    EXPECT_EQ(MyZoomScript::instance->Count, scope);
    EXPECT_EQ(world.time().scale, 1.0f);
}

/// Stars given, and the buttons that the panel then offers.
struct StarsCase {
    int stars;
    bool toTheStore;  ///< "later" and "rate us"; else "yes" and "no", for feedback
};

class RateUsStars : public PauseMenu, public testing::WithParamInterface<StarsCase> {};

// Star i is lit when i is below the number given, so three stars light indices 0 to 2 and leave 3
// and 4 dark. The two pairs of buttons exclude each other.
TEST_P(RateUsStars, LightAsManyStarsAndOfferTheStoreOnlyForFourOrFive) {
    load(0);
    pause_game& panel = menu();
    panel.rate_us_count(GetParam().stars);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(panel.white_stars[static_cast<std::size_t>(i)]->active(), i < GetParam().stars);
    const bool store = GetParam().toTheStore;
    EXPECT_EQ(panel.later_btn->active(), store);
    EXPECT_EQ(panel.rate_us_btn->active(), store);
    EXPECT_EQ(panel.yes_btn->active(), !store);
    EXPECT_EQ(panel.no_btn->active(), !store);
    EXPECT_EQ(panel.rate_us_txt->text,
              store ? " Awesome! Please rate our game on Play Store" : " Please give us feedback to help us improve");
    panel.rate_us_count(7);  // more stars than there are change nothing
    EXPECT_EQ(panel.white_stars[0]->active(), GetParam().stars > 0);
    EXPECT_EQ(panel.later_btn->active(), store);
}

// Three and four stand on either side of the point where the offer changes; one and five are the
// ends.
INSTANTIATE_TEST_SUITE_P(Stars, RateUsStars,
                         testing::Values(StarsCase{1, false}, StarsCase{3, false}, StarsCase{4, true},
                                         StarsCase{5, true}));

}  // namespace
}  // namespace vx
