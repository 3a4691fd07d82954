#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/rifle/my_zoom_script.h"
#include "platform/ui/controls.h"
#include "playtest/playthrough.h"
#include "tools/playtest/roads.h"

namespace vx::playtest {
namespace {

/// What one launch of the game printed, and whether it ended well.
struct Launch {
    bool ok = false;
    std::string out;
};

/// Plays `text` in a child process on the save in `data`, through touches alone: each call is a launch of the program
/// from nothing, so that what the second finds was kept by the save and not by a static of the first.
Launch launch(const std::filesystem::path& data, const std::string& text) {
    const std::filesystem::path printed = data.parent_path() / "printed.txt";
    std::filesystem::remove(printed);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        int code = 0;
        std::ostringstream out;
        try {
            Playthrough game{{.seed = 5, .data = data}, out};
            std::istringstream in(text);
            game.run(readScript(in, "road", Playthrough::commands()));
            // Read, not touched: how far the zoom bar of the mission that the road ended in reaches.
            if (MyZoomScript::instance && MyZoomScript::instance->ZoomSlider)
                out << "zoom=" << MyZoomScript::instance->ZoomSlider->max << '\n';
        } catch (const std::exception& error) {
            out << "FAILED: " << error.what() << '\n';
            code = 1;
        }
        std::ofstream(printed) << out.str();
        std::_Exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(printed);
    std::stringstream read;
    read << in.rdbuf();
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0, read.str()};
}

/// The values that `get` printed, by key.
std::map<std::string, std::string> values(const std::string& out) {
    std::map<std::string, std::string> found;
    const std::regex line(R"(^(\w+)=(.*)$)");
    std::istringstream in(out);
    for (std::string each; std::getline(in, each);) {
        if (std::smatch match; std::regex_match(each, match, line)) found[match[1]] = match[2];
    }
    return found;
}

// A new player's first evening, as one long road: the welcome gift, the carousel, the grid, the first mission won,
// NEXT back to the grid, the guided scope purchase, and the second mission with the scope's wider zoom. Then the
// program is started again on the same save, and all of it is still there.
TEST(MenuCareer, ANewPlayersFirstTwoMissionsAreKeptAcrossARestart) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("vexmoor-career-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data);

    const Launch first = launch(data, R"(load "Menu Scene"
wait 0.5
tap "COLLECT"
wait 2
tap "PLAY"
wait 3
)" + roads::intoMission(1) + R"(begin
aim "Real Target"
fire
wait 20
get coins
get level_complete
tap "NEXT"
wait 3
tap "CLAIM"
tap "GREAT"
tap "CLOSE"
wait 0.5
tap "UPGRADE NOW"
wait 1.5
tap "BUY PART"
tap "CONFIRM"
wait 1
get GunScope1
get coins
tap "Back"
wait 0.5
)" + roads::intoMission(2) + "begin\n");
    ASSERT_TRUE(first.ok) << first.out;
    const auto before = values(first.out);
    EXPECT_EQ(before.at("level_complete"), "1") << first.out;
    EXPECT_EQ(before.at("GunScope1"), "1") << first.out;

    EXPECT_LT(std::stoi(before.at("coins")), 10000) << "the scope was paid for: " << first.out;

    // The same mission launched on a save without the scope, and so without its advice.
    std::filesystem::create_directories(root / "stock");
    const Launch stock = launch(root / "stock", R"(set FirstTime 1
set level_complete 1
load "Menu Scene"
wait 0.5
tap "PLAY"
wait 3
)" + roads::intoMission(2) + "begin\n");
    ASSERT_TRUE(stock.ok) << stock.out;
    EXPECT_GT(std::stof(before.at("zoom")), std::stof(values(stock.out).at("zoom")))
        << "the scope bought on the way reaches farther";

    const Launch second = launch(data, R"(load "Menu Scene"
wait 1
get coins
get FirstTime
get level_complete
get GunScope1
get gun
screen
)");
    ASSERT_TRUE(second.ok) << second.out;
    const auto after = values(second.out);
    for (const char* key : {"coins", "level_complete", "GunScope1"}) EXPECT_EQ(after.at(key), before.at(key)) << key;
    EXPECT_EQ(after.at("FirstTime"), "1");
    EXPECT_EQ(after.at("gun"), "0") << "the hunting rifle stays in hand";
    EXPECT_EQ(second.out.find("COLLECT"), std::string::npos) << "welcomed twice: " << second.out;
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace vx::playtest
