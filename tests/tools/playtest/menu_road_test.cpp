#include <sstream>

#include <gtest/gtest.h>

#include "playtest/playthrough.h"
#include "tools/playtest/roads.h"

namespace vx::playtest {
namespace {

/// Plays `text` on the real game from a save kept in memory, through touches alone, and returns what it printed.
std::string play(const std::string& text) {
    std::ostringstream out;
    Playthrough game{{.seed = 11}, out};
    std::istringstream in(text);
    game.run(readScript(in, "test", Playthrough::commands()));
    return out.str();
}

// Each case is one run of the game: a process of its own, as ctest runs every test.

TEST(MenuRoad, AFreshSaveIsWelcomedAndTakenToTheFirstMission) {
    const std::string out = play(R"(load "Menu Scene"
wait 0.5
tap "COLLECT"
wait 2
get coins
get FirstTime
tap "PLAY"
wait 3
)" + roads::intoMission(1) + "screen\n");
    EXPECT_EQ(out.substr(0, out.find("\n", out.find("FirstTime")) + 1), "coins=10000\nFirstTime=1\n");
    EXPECT_NE(out.find("final sniper city"), std::string::npos) << out;
}

TEST(MenuRoad, BuysARifleAndAnAttachmentAndIsRefusedBeyondItsCoins) {
    const std::string out = play(R"(set FirstTime 1
set coins 30000
load "Menu Scene"
wait 0.5
tap "PLAY"
wait 3
tap "Right"
tap "BUY"
tap "YES"
wait 0.5
get DSR50
get coins
tap "Right"
tap "BUY"
tap "OK"
get coins
tap "Thumb 0"
tap "UPGRADE"
wait 1.5
tap "SCOPE"
tap "BUY PART"
tap "CONFIRM"
wait 0.5
get GunScope1
get coins
)");
    EXPECT_EQ(out, "DSR50=1\ncoins=5000\ncoins=5000\nGunScope1=1\ncoins=1000\n");
}

TEST(MenuRoad, TheRandomMissionStartsWithAnOwnedRifleAndThenCoolsDown) {
    const std::string out = play(R"(set FirstTime 1
set gun 3
load "Menu Scene"
wait 0.5
tap "Random Mission"
wait 4
screen
get gun
)");
    EXPECT_NE(out.find("final sniper city"), std::string::npos) << out;
    EXPECT_NE(out.find("gun=0"), std::string::npos) << "the M21 is not owned: " << out;
}

TEST(MenuRoad, TheDailyRewardPaysDayOneOnce) {
    const std::string out = play(R"(set FirstTime 1
set DailyRewardCanvas 2
load "Menu Scene"
wait 0.5
tap "CLAIM"
tap "GREAT"
get coins
tap "CLOSE"
wait 0.5
)");
    EXPECT_EQ(out, "coins=500\n");
}

TEST(MenuRoad, TheMenusVideosPayWhenWatchedAndNothingWhenClosedEarly) {
    // From the splash, which starts the advertising and lets the videos load.
    const std::string out = play(R"(set FirstTime 1
wait 12
tap "Free Coins"
wait 1
tap "Close"
wait 2
get coins
tap "Free Coins"
wait 7
tap "Close"
wait 4
get coins
tap "Reward Gun"
wait 7
tap "Close"
wait 4
get KM50
)");
    // Closed early, the video leaves the coins unwritten: nothing was paid.
    EXPECT_EQ(out, "coins=\ncoins=500\nKM50=1\n");
}

}  // namespace
}  // namespace vx::playtest
