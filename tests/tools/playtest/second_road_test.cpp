#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "playtest/playthrough.h"

namespace vx::playtest {
namespace {

/// The values that `get` printed, by key, the last one for a key printed twice; and the screens in between.
struct Printed {
    std::map<std::string, std::string> values;
    std::string text;
};

/// Plays `text` on the real game from a save kept in memory, through touches alone.
Printed play(const std::string& text) {
    std::ostringstream out;
    Playthrough game{{.seed = 3}, out};
    std::istringstream in(text);
    game.run(readScript(in, "second road", Playthrough::commands()));
    Printed printed{{}, out.str()};
    const std::regex line(R"(^(\w+)=(.*)$)");
    std::istringstream lines(printed.text);
    for (std::string each; std::getline(lines, each);) {
        if (std::smatch match; std::regex_match(each, match, line)) printed.values[match[1]] = match[2];
    }
    return printed;
}

/// A player well into the main campaign: coins saved up, 30 missions won, the scope that its advice asks for bought.
/// The front end is entered through the main panel's own button.
std::string fromTheMainPanel(std::string_view frontEnd) {
    return fmt::format(R"(set FirstTime 1
set coins 40000
set level_complete 30
set GunScope1 1
load "Menu Scene"
wait 1.5
tap "{}"
wait 2.5
)",
                       frontEnd);
}

/// The first mission played from the front end's launch: the one in red, before they scatter. Then "NEXT".
constexpr std::string_view winTheFirstMission = R"(wait 9
begin
aim "Red"
fire
wait 6
get coins
get Total
get level_complete
get level_complete1
tap "NEXT"
wait 4
screen
)";

int number(const Printed& printed, const std::string& key) {
    const auto found = printed.values.find(key);
    EXPECT_NE(found, printed.values.end()) << key << " was never printed: " << printed.text;
    return found == printed.values.end() ? -1 : std::stoi(found->second);
}

/// The screens printed after the last "Menu Scene" line: what the player sees once back from the mission.
std::string lastMenu(const Printed& printed) {
    const std::size_t at = printed.text.rfind("Menu Scene\n");
    return at == std::string::npos ? std::string() : printed.text.substr(at);
}

// Each case is one run of the game: a process of its own, as ctest runs every test.

// The menu of panels: the gift once, a rifle bought in the rifle screen, the first mission of the grid played with it,
// and NEXT back to the grid. The main campaign's coins only ever move by the gift, the price and the reward, and its
// 30 missions won stay 30, though the grid shows no more than 22.
TEST(SecondRoad, OperationsBuysARifleWinsTheFirstMissionAndReturnsToItsGrid) {
    const Printed printed = play(fromTheMainPanel("OPERATIONS") + R"(tap "COLLECT"
wait 0.5
get coins
tap "RIFLES"
wait 1
tap "Next Rifle"
wait 0.5
tap "BUY"
wait 0.5
get gun_purchase_1
get gun
tap "PLAY WITH IT"
wait 1
get level_num
tap "Mission 1"
)" + std::string(winTheFirstMission));
    const int afterGift = 41000;
    const int rifle = 2000;  // the marksman rifle's price on the panel menu
    EXPECT_EQ(number(printed, "gun_purchase_1"), 1) << printed.text;
    EXPECT_EQ(number(printed, "gun"), 1) << "the rifle bought is the one in hand";
    EXPECT_EQ(number(printed, "coins"), afterGift - rifle + number(printed, "Total")) << printed.text;
    EXPECT_EQ(number(printed, "Total"), 1500) << "a head hit through the scope";
    EXPECT_EQ(number(printed, "level_complete"), 30) << "the main campaign's progress is never lowered";
    EXPECT_EQ(number(printed, "level_complete1"), 1);
    const std::string back = lastMenu(printed);
    EXPECT_NE(back.find("SELECT A MISSION"), std::string::npos) << "back on the grid: " << back;
    EXPECT_NE(back.find("22"), std::string::npos) << back;
    EXPECT_EQ(back.find("VEXMOOR"), std::string::npos) << "not the main panel: " << back;
}

// The carousel: the second scope bought for the first rifle, the first file started and won, and NEXT back to the
// files, now open on the next one. No gift here, so the coins move by the price and the reward alone.
TEST(SecondRoad, CaseFilesBuysAScopeWinsTheFirstFileAndReturnsToItsFiles) {
    const Printed printed = play(fromTheMainPanel("CASE FILES") + R"(tap "RIFLES"
wait 2.5
tap "SCOPE"
wait 1.5
tap "SCOPE Right"
wait 0.5
tap "Buy SCOPE 2"
wait 0.5
get gun_1_Scope_2
tap "Done"
wait 0.5
tap "TO MISSIONS"
wait 2.5
tap "START"
)" + std::string(winTheFirstMission));
    const int scope = 1500;
    EXPECT_EQ(printed.values.at("gun_1_Scope_2"), "\"true\"") << printed.text;
    EXPECT_EQ(number(printed, "coins"), 40000 - scope + number(printed, "Total")) << printed.text;
    EXPECT_EQ(number(printed, "level_complete"), 30) << "the main campaign's progress is never lowered";
    EXPECT_EQ(number(printed, "level_complete1"), 1);
    const std::string back = lastMenu(printed);
    EXPECT_NE(back.find("WINDOW DRESSING"), std::string::npos) << "back on the files, at the next: " << back;
    EXPECT_NE(back.find("START"), std::string::npos) << back;
    EXPECT_EQ(back.find("VEXMOOR"), std::string::npos) << "not the main panel: " << back;
}

}  // namespace
}  // namespace vx::playtest
