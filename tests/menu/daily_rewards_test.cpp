/*
 * Checks which day's reward the menu offers, what a claim pays and when the next one falls due.
 * The tests that open the menu first write the last claimed day and its time into the save,
 * because the cycle takes its position in the streak from them. A claim pays into the same save
 * and starts the countdown. Time passes by setting the world's date and taking a step, after which
 * the cycle and the panel are read again.
 */
#include "menu_fixture.h"
#include "platform/ui/graphics.h"

namespace vx {
namespace {

struct Streak {
    const char* lastClaimOffset;  ///< how long before now the last claim was, as hours, or a stored text
    int lastDay;
    int available;
};

class DailyTest : public MenuTest {
protected:
    DailyRewardsInterface& panel() { return world.find("Daily Reward")->get<DailyRewardsInterface>(); }
    DailyRewards& cycle() { return world.find("Daily Reward")->get<DailyRewards>(); }
    // Writes a past claim as the game stores it: the day number and a round-trip date counted back
    // from the fixture's noon.
    void claimed(std::chrono::hours ago, int day) {
        save().set(keys::lastReward, day);
        save().set(keys::lastRewardTime, roundTripDate(noon - ago));
    }
};

// The date carries 1.234 seconds, so the fraction must survive the round trip too. An offset is
// taken off to reach UTC: 12:00 at +02:00 reads as 10:00. A space in place of the T, or anything
// after the offset, makes the whole text unreadable.
TEST(RoundTripDate, ReadsBackWhatItWroteAndRefusesTheRest) {
    const Time::Date when = std::chrono::sys_days{std::chrono::year{2023} / 12 / 31} + std::chrono::hours(23) +
                            std::chrono::milliseconds(1234);
    EXPECT_EQ(readRoundTripDate(roundTripDate(when)), when);
    EXPECT_EQ(readRoundTripDate("2024-05-14T12:00:00.0000000+02:00"),
              std::chrono::sys_days{std::chrono::year{2024} / 5 / 14} + std::chrono::hours(10));
    for (const char* bad : {"", "yesterday", "2024-05-14 12:00:00", "2024-05-14T12:00:00.0000000+02:00 extra"})
        EXPECT_FALSE(readRoundTripDate(bad)) << bad;
}

TEST_F(DailyTest, AFirstClaimPaysDayOneAndStartsTheCountdown) {
    save().set(keys::firstTime, 1);
    save().set(keys::dailyRewardCanvas, 2);
    open();
    EXPECT_TRUE(shown(panel().canvas));
    EXPECT_EQ(cycle().availableReward, 1);
    press("CLAIM");
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(save().getInt(keys::lastReward), 1);
    EXPECT_EQ(panel().textReward->text, "You got 500 Coins!");
    cycle().ClaimPrize();  // the same day twice pays nothing
    EXPECT_EQ(coins(), 500);
    // The claim was made at noon, so 23 hours and 59 minutes later one minute is left, shown as
    // 00:01:00. A second past the full day, day 2 is on offer.
    world.time().setDate(noon + std::chrono::hours(23) + std::chrono::minutes(59));
    step();
    EXPECT_EQ(panel().textTimeDue->text, "Come back in 00:01:00 for your next reward");
    world.time().setDate(noon + std::chrono::hours(24) + std::chrono::seconds(1));
    step();
    EXPECT_EQ(cycle().availableReward, 2);
}

class StreakTest : public DailyTest, public testing::WithParamInterface<Streak> {};

TEST_P(StreakTest, OffersTheDayThatTheStreakHasReached) {
    const Streak& c = GetParam();
    save().set(keys::firstTime, 1);
    save().set(keys::lastReward, c.lastDay);
    const std::string offset = c.lastClaimOffset;
    // A leading digit or minus sign marks a number of hours; other text goes into the save
    // unchanged, to stand for a damaged date.
    if (!offset.empty() && (std::isdigit(offset[0]) || offset[0] == '-')) {
        save().set(keys::lastRewardTime, roundTripDate(noon - std::chrono::hours(std::stoi(offset))));
    } else {
        save().set(keys::lastRewardTime, offset);
    }
    open();
    EXPECT_EQ(cycle().availableReward, c.available);
}

// Under 24 hours nothing is offered, from 24 to 47 the next day is, and at 48 the streak falls
// back to day 1. Day 7 is also followed by day 1, as is a date that cannot be read. With -30 the
// last claim lies 30 hours ahead, and day 3 still follows day 2.
INSTANTIATE_TEST_SUITE_P(Daily, StreakTest,
                         testing::Values(Streak{"23", 3, 0}, Streak{"24", 3, 4}, Streak{"47", 6, 7}, Streak{"48", 3, 1},
                                         Streak{"24", 7, 1}, Streak{"-30", 2, 3}, Streak{"", 4, 1},
                                         Streak{"not a date", 4, 1}));

// Day 7 gives the rifle and no money, so the 100 coins stay as they were. A day later the cycle is
// back at day 1, and of the tiles only that day's may be claimed.
TEST_F(DailyTest, TheLastDayGrantsTheRifleAndTheNextDayStartsAgain) {
    save().set(keys::firstTime, 1);
    save().set(keys::coins, 100);
    claimed(std::chrono::hours(25), 6);
    open();
    ASSERT_EQ(cycle().availableReward, 7);
    panel().Claim();
    EXPECT_EQ(save().getInt(keys::ownsSlr), 1);
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(panel().textReward->text, "You got SLR Rifle!");
    world.time().setDate(noon + std::chrono::hours(25));
    step();
    panel().UpdateUI();
    EXPECT_EQ(cycle().availableReward, 1);
    for (const Ref<DailyRewardUI>& tile : panel().dailyRewardsUI) {
        EXPECT_EQ(tile->state, tile->day == 1 ? DailyRewardUI::RewardState::UNCLAIMED_AVAILABLE
                                              : DailyRewardUI::RewardState::UNCLAIMED_UNAVAILABLE);
    }
}

// A first reward is waiting, yet the panel stays closed: the stored 3 keeps it shut, where the 2
// in the first-claim test opens it.
TEST_F(DailyTest, ThePanelGreetsOnlyOnTheReturnAfterTheFirstMission) {
    save().set(keys::dailyRewardCanvas, 3);  // a later mission start of the same run
    save().set(keys::firstTime, 1);
    open();
    EXPECT_EQ(cycle().availableReward, 1);
    EXPECT_FALSE(shown(panel().canvas));
}

}  // namespace
}  // namespace vx
