/*
 * Plays the end of a mission by writing a word to the outcome channel and checking what the result
 * screen makes of it: canvases, time scale, coins, progress counters and the reason text. The
 * screen starts in the first step and clears what earlier missions left behind, so a test writes
 * its outcome after that step and takes another for the screen to read it. The canvases are
 * checked 1.1 seconds later. Head hits, soldier hits and the failure flag are statics that outlive
 * a world, which is why several tests set them on purpose before or after the start. An ended
 * screen takes no further outcome, so a second ending needs a second screen.
 */
#include "campaigns/second/result_screen.h"

#include "campaigns/second/outcome.h"
#include "core/damage/hit_zones.h"
#include "core/hud/level_loading.h"
#include "platform/kits/soldier/soldier_bullet.h"
#include "platform/storage/preferences.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "support/world_test.h"

namespace vx {
namespace {

class ResultScreenTest : public WorldTest {
protected:
    void SetUp() override {
        // A static that an earlier test may have left set; a new world does not reset it.
        level_loading::failed = false;
        world.create("GunView");
        Object& host = world.create("Result");
        failedCanvas = &world.create("Failed Canvas");
        completeCanvas = &world.create("Complete Canvas");
        reason = &world.create("Reason").add<Text>();
        reason->text = "Mission failed";
        screen = &host.add<level_failed_complete>();
        screen->failed_canvas = *failedCanvas;
        screen->complete_canvas = *completeCanvas;
        screen->failed_text = *reason;
        scope = &world.create("Scope");
        screen->scope = *scope;
    }
    Preferences& save() { return world.service<Preferences>(); }
    void write(std::string_view word) { outcome_channel::write(world, word); }
    // Ending a mission changes the world's time scale to wonScale or lostScale. The tests that end
    // one put it back to 1 before they go on or finish.
    void restoreTime() { world.time().scale = 1; }

    level_failed_complete* screen = nullptr;
    Object* failedCanvas = nullptr;
    Object* completeCanvas = nullptr;
    Text* reason = nullptr;
    Object* scope = nullptr;  ///< shown, as it is after a shot through the scope
};

// The word is written before the first step, so the start replaces it with "null" and nothing ends
// in the steps that follow.
TEST_F(ResultScreenTest, IgnoresAnOutcomeLeftFromAnEarlierRun) {
    write(outcome_channel::complete);
    step(3);
    EXPECT_FALSE(screen->ended());
    EXPECT_EQ(outcome_channel::read(world), "null");
}

// Both words come between two steps and the channel holds just one, so the screen sees only
// "failed".
TEST_F(ResultScreenTest, TheLaterOfTwoWordsInOneFrameDecides) {
    step();
    write(outcome_channel::complete);
    write(outcome_channel::failed);
    step();
    wait(1.1s);
    EXPECT_TRUE(failedCanvas->active());
    EXPECT_FALSE(completeCanvas->active());
    EXPECT_FALSE(scope->active());  // it would lie over the canvas
    EXPECT_FLOAT_EQ(world.time().scale, level_failed_complete::lostScale);
    restoreTime();
}

TEST_F(ResultScreenTest, AWinStandsAgainstALaterFailure) {
    step();
    write(outcome_channel::complete);
    // This step lets the screen take the win before the next word arrives. Without it the failure
    // would overwrite the win unseen, as in the test above.
    step();
    write(outcome_channel::failed);
    wait(1.1s);
    EXPECT_TRUE(completeCanvas->active());
    EXPECT_FALSE(failedCanvas->active());
    EXPECT_FALSE(scope->active());
    EXPECT_EQ(outcome_channel::read(world), "failed");  // so the HUD reloads no more
    EXPECT_FLOAT_EQ(world.time().scale, level_failed_complete::wonScale);
    restoreTime();
}

// The flag is set before the first step, so the start clears it and the win pays the plain 500:
// 2000 + 500 = 2500.
TEST_F(ResultScreenTest, PaysTheHeadBonusOnlyForAHeadHitOfThisMission) {
    Hit_Head::head_shot = true;  // left by an earlier mission
    save().set(keys::coins, 2000);
    step();
    write(outcome_channel::complete);
    step();
    EXPECT_EQ(save().getInt(keys::lastHeadshot), 0);
    EXPECT_EQ(save().getInt(keys::lastTotal), 500);
    EXPECT_EQ(save().getInt(keys::coins), 2500);
    restoreTime();
}

// Here the flag is set after the start and counts: 500 for the win and 1000 for the head make
// 1500, so 2000 becomes 3500. The payment also clears the flag, so it cannot pay twice.
TEST_F(ResultScreenTest, AHeadHitPaysFifteenHundred) {
    save().set(keys::coins, 2000);
    step();
    Hit_Head::head_shot = true;
    write(outcome_channel::complete);
    step();
    EXPECT_EQ(save().getInt(keys::lastHeadshot), 1000);
    EXPECT_EQ(save().getInt(keys::lastTotal), 1500);
    EXPECT_EQ(save().getInt(keys::coins), 3500);
    EXPECT_FALSE(Hit_Head::head_shot);
}

TEST_F(ResultScreenTest, ClearsTheSoldiersHitsOfAnEarlierMission) {
    SoldierBullet::count = 9;
    SoldierBullet::kill = true;
    Hit_Body::body_shot = true;
    step();
    EXPECT_EQ(SoldierBullet::count, 0);
    EXPECT_FALSE(SoldierBullet::kill);
    EXPECT_FALSE(Hit_Body::body_shot);
}

/// The progress of a win of `mission`, from the two counters before it.
struct ProgressCase {
    const char* name;
    // The pair before and after belongs to keys::levelComplete, the pair ending in 1 to
    // keys::levelComplete1.
    int mission, before, before1;
    int after, after1;
};

class ResultProgressTest : public ResultScreenTest, public testing::WithParamInterface<ProgressCase> {};

// Each counter ends as the larger of its old value and the mission number plus one, independently
// of the other. In CarouselAhead a win of mission 3 lifts the first from 2 to 4, while the second
// stays at 5.
TEST_P(ResultProgressTest, MovesEachCounterOnlyForward) {
    const ProgressCase& test = GetParam();
    save().set(keys::levelNum, test.mission);
    save().set(keys::levelComplete, test.before);
    save().set(keys::levelComplete1, test.before1);
    step();
    write(outcome_channel::complete);
    step();
    EXPECT_EQ(save().getInt(keys::levelComplete), test.after);
    EXPECT_EQ(save().getInt(keys::levelComplete1), test.after1);
    restoreTime();
}

INSTANTIATE_TEST_SUITE_P(Wins, ResultProgressTest,
                         testing::Values(ProgressCase{"NewestMission", 3, 3, 3, 4, 4},
                                         ProgressCase{"SharedCounterAhead", 3, 10, 3, 10, 4},
                                         ProgressCase{"CarouselAhead", 3, 2, 5, 4, 5},
                                         ProgressCase{"MainCampaignFarAhead", 21, 30, 21, 30, 22},
                                         ProgressCase{"LastMission", 21, 21, 21, 22, 22},
                                         ProgressCase{"OldMission", 0, 5, 5, 5, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counter goes from 4 to 5 without a prompt. The next win finds 5, shows the panel and starts
// again from 0, so the prompt comes with the sixth win counted from 0.
TEST_F(ResultScreenTest, PromptsForARatingAtTheSixthWin) {
    save().set(keys::tryCounter, 4);
    step();
    write(outcome_channel::complete);
    step();
    EXPECT_EQ(save().getInt(keys::tryCounter), 5);
    restoreTime();

    Object& panel = world.create("Rate Us");
    panel.setActive(false);
    screen->rateus_panel = panel;
    // The first screen has already ended, so a new one takes the second win. The step after this
    // starts it and clears the "complete" still in the channel.
    world.create("Again").add<level_failed_complete>().rateus_panel = panel;
    step();
    write(outcome_channel::complete);
    step();
    EXPECT_TRUE(panel.active());
    EXPECT_EQ(save().getInt(keys::tryCounter), 0);
    restoreTime();
}

TEST_F(ResultScreenTest, NamesTheWrongKillOnlyWhenThatIsWhatFailed) {
    save().set(keys::levelNum, 7);
    // A value stored under the mission's own number; losing mission 7 sets it back to 0.
    save().set("7", 3);
    save().set(keys::coins, 800);
    step();
    outcome_channel::lost(world);  // an escape
    step();
    EXPECT_EQ(reason->text, "Mission failed");
    EXPECT_EQ(save().getInt(keys::failedCounter), 1);
    EXPECT_EQ(save().getInt("7"), 0);
    EXPECT_EQ(save().getInt(keys::coins), 800);
    restoreTime();

    // This flag tells the two kinds of failure apart and would otherwise carry over from the
    // escape into the wrong kill.
    level_loading::failed = false;
    Text& second = world.create("Reason 2").add<Text>();
    world.create("Again").add<level_failed_complete>().failed_text = second;
    step();
    outcome_channel::wrongKill(world);
    step();
    EXPECT_EQ(second.text, level_failed_complete::wrongKillText);
    restoreTime();
}

TEST_F(ResultScreenTest, TenSoldierHitsKillThePlayerAfterTheDeathView) {
    Object& deadView = world.create("Dead View");
    deadView.setActive(false);
    Object& gunView = world.create("Gun View");
    player_hit& death = world.create("Player Hit").add<player_hit>();
    death.deadview = deadView;
    death.gunview = gunView;
    step();
    // Set after the first step, because the screen's start clears the soldiers' hits and would
    // wipe them.
    SoldierBullet::count = SoldierBullet::lethalImpacts;
    SoldierBullet::kill = true;
    step();
    EXPECT_TRUE(deadView.active());
    EXPECT_FALSE(gunView.active());
    EXPECT_EQ(SoldierBullet::count, 0);
    // The two waits bracket a death view of three seconds: at 2.9 nothing has been written, at 3.1
    // the mission has ended and the view is hidden again.
    wait(2.9s);
    EXPECT_EQ(outcome_channel::read(world), "null");
    EXPECT_FALSE(screen->ended());
    wait(0.2s);
    EXPECT_TRUE(screen->ended());
    EXPECT_FALSE(deadView.active());
    wait(1.1s);
    EXPECT_TRUE(failedCanvas->active());
    EXPECT_EQ(reason->text, "Mission failed");
    restoreTime();
}

}  // namespace
}  // namespace vx
