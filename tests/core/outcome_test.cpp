// Which outcome of a mission stands, what each route pays and shows, and how each exit leaves the game.
#include <gtest/gtest.h>

#include "core/mission/on_selected_level.h"
#include "core/panels/mission_rewards.h"
#include "core/panels/pause_game.h"
#include "mission_fixture.h"
#include "platform/ui/graphics.h"
#include "services/names/objects.h"

namespace vx {
namespace {

using Entry = void (GameStat::*)();

/// Every way a script or the rifle asks for a failure.
constexpr Entry failEntries[] = {&GameStat::FailFun,  &GameStat::FailFun00, &GameStat::FailFun1, &GameStat::FailFun2,
                                 &GameStat::FailFun3, &GameStat::FailFun4,  &GameStat::FailFun5, &GameStat::MyFun5};

class FirstOutcome : public MissionTest {
protected:
    void failAll() {
        for (Entry entry : failEntries) (stat().*entry)();
    }
    /// Steps `limit` and tells whether the fail panel showed on any frame.
    bool failPanelShows(Seconds limit) {
        return until([&] { return stat().FailPanel->activeInScene(); }, limit);
    }
};

TEST_F(FirstOutcome, NoFailEntryUndoesADecidingShot) {
    load(0);
    begin();
    aimAndFire("Real Target", "Head Zone");
    ASSERT_EQ(Gun::Var1, outcome::target);
    failAll();  // while the bullet is still in flight
    EXPECT_FALSE(failPanelShows(12s));
    ASSERT_TRUE(until([&] { return stat().CompletePanel->activeInScene(); }, 20s));
    failAll();  // and once the complete panel is up
    EXPECT_FALSE(failPanelShows(6s));
    EXPECT_EQ(save().getInt(keys::coins), missionRewards[0] + 100 + 200);
    EXPECT_EQ(save().getInt(keys::levelComplete), 1);
}

TEST_F(FirstOutcome, NoFailEntryUndoesTheCompleteRoute) {
    load(0);
    begin();
    stat().CompleteFun();
    failAll();
    EXPECT_FALSE(failPanelShows(6s));
    EXPECT_TRUE(stat().CompletePanel->activeInScene());
}

TEST_F(FirstOutcome, AnAcceptedFailureStopsTheRifleAndTheCompleteRoute) {
    load(0);
    begin();
    steadyAim("Real Target", "Head Zone");
    stat().FailFun1();
    Gun::instance->Shoot();  // the fire button is already hidden; the rifle itself must refuse
    step(2);
    EXPECT_EQ(Gun::Var1, outcome::none);
    EXPECT_FALSE(world.find("AS_Bullet 6(Clone)"));
    stat().CompleteFun();
    EXPECT_TRUE(failPanelShows(3s));
    wait(5s);
    EXPECT_FALSE(stat().CompletePanel->activeInScene());
    EXPECT_EQ(save().getInt(keys::levelComplete), 0);
    EXPECT_EQ(save().getInt(keys::coins), 300);
}

TEST_F(FirstOutcome, ASecondFailureStillRunsItsHandlerButAsksForNoSecondAdvertisement) {
    load(0);
    begin();
    stat().FailFun1();  // out of bullets after 1 s
    stat().FailFun2();  // the target lost after 3 s
    wait(1.5s);
    EXPECT_TRUE(stat().FailPanel->activeInScene());
    EXPECT_EQ(stat().FailReason->text, "Out of Bullets");
    wait(1s);
    ASSERT_FALSE(stat().Isfail) << "the first handler asks for its advertisement";
    stat().Isfail = true;  // would be cleared again by another request
    wait(3s);
    EXPECT_EQ(stat().FailReason->text, "You lost your Target");
    EXPECT_TRUE(stat().Isfail) << "the lost-target route after another outcome asks for no advertisement";
}

TEST_F(FirstOutcome, TheLostTargetRouteAloneAsksForItsAdvertisementAndEndsTheMission) {
    load(0);
    begin();
    stat().FailFun2();
    wait(4.5s);
    EXPECT_FALSE(stat().Isfail);
    EXPECT_FALSE(OnSelectedLevel::_instance->CurrentLvlObj);
}

/// A win of `mission` with `wonBefore` missions already won, and what the save counts after it.
struct ProgressCase {
    int mission;
    int wonBefore;
    int wonAfter;
};

class Progress : public FirstOutcome, public testing::WithParamInterface<ProgressCase> {};

TEST_P(Progress, OnlyTheNewestMissionAdvancesIt) {
    const ProgressCase c = GetParam();
    save().set(keys::levelComplete, c.wonBefore);
    load(c.mission);
    begin();
    stat().CompleteFun();
    EXPECT_EQ(save().getInt(keys::levelComplete), c.wonAfter);
    stat().CompleteFun();  // a second call of the route does not count the win twice
    EXPECT_EQ(save().getInt(keys::levelComplete), c.wonAfter);
}

INSTANTIATE_TEST_SUITE_P(Wins, Progress,
                         testing::Values(ProgressCase{0, 0, 1}, ProgressCase{5, 5, 6}, ProgressCase{5, 6, 6},
                                         ProgressCase{2, 9, 9}, ProgressCase{36, 36, 37}));

/// The rate-us panel after a win that leaves this many missions won.
struct RateCase {
    int wonBefore;
    int firstRate;
    bool shown;
};

class RateUs : public FirstOutcome, public testing::WithParamInterface<RateCase> {};

TEST_P(RateUs, ShowsAfterEveryFourthWinUntilRated) {
    const RateCase c = GetParam();
    save().set(keys::levelComplete, c.wonBefore);
    save().set(keys::firstRate, c.firstRate);
    load(c.wonBefore);
    begin();
    stat().CompleteFun();
    wait(5.5s);
    EXPECT_TRUE(stat().CompletePanel->activeInScene());
    EXPECT_EQ(stat().RateUsPanel->activeInScene(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Wins, RateUs,
                         testing::Values(RateCase{3, 0, true}, RateCase{7, 0, true}, RateCase{11, 0, true},
                                         RateCase{0, 0, false}, RateCase{4, 0, false}, RateCase{3, 1, false}));

/// One exit of the mission and what state it is taken from.
struct ExitCase {
    const char* name;
    float scale;   ///< 0 paused or frozen, 0.2 the bullet camera's slow motion, 0.5 the stealth meter
    bool reloads;  ///< loads the mission again, whose intro freezes the game on purpose
    std::function<void(World&)> take;
};

pause_game& pauseMenu(World& world) { return world.find(objects::canvasOfPanels)->get<pause_game>(); }

const ExitCase exitCases[] = {
    {"resume", 0, false, [](World& w) { pauseMenu(w).resume_game(); }},
    {"restart", 0, true, [](World& w) { pauseMenu(w).restart_level(); }},
    {"home", 0.2f, false, [](World& w) { pauseMenu(w).load_home(); }},
    {"failHome", 0, false, [](World& w) { pauseMenu(w).FailHome(); }},
    {"levels", 0.5f, false, [](World& w) { pauseMenu(w).load_levels(); }},
    {"next", 0.2f, false, [](World& w) { pauseMenu(w).next(); }},
    {"statResume", 0, false, [](World&) { GameStat::_instance->ResumeFun(); }},
    {"statRestart", 0.2f, true, [](World&) { GameStat::_instance->RestartFun(); }},
    {"statNext", 0, false, [](World&) { GameStat::_instance->NextButton(); }},
};

class Exits : public FirstOutcome, public testing::WithParamInterface<ExitCase> {};

TEST_P(Exits, RestoreFullSpeedAndSound) {
    load(0);
    begin();
    pauseMenu(world).pause();
    world.time().scale = GetParam().scale;
    ASSERT_EQ(world.service<Audio>().volume(), 0);
    GetParam().take(world);
    EXPECT_EQ(world.time().scale, 1.0f);
    EXPECT_EQ(world.service<Audio>().volume(), 1.0f);
    wait(1.5s);  // the exits that wait for an advertisement, and the loads, have now run
    if (!GetParam().reloads) {
        EXPECT_EQ(world.time().scale, 1.0f);
    }
    EXPECT_EQ(world.service<Audio>().volume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EachExit, Exits, testing::ValuesIn(exitCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx
