#include "playtest/career.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace vx::playtest {
namespace {

using Campaign = Stage::Campaign;

/// A data folder of its own for each test, gone afterwards.
class Career : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::ranges::replace(name, '/', '-');
        root_ = std::filesystem::temp_directory_path() / fmt::format("vexmoor-career-{}-{}", getpid(), name);
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(data());
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path data() const { return root_ / "data"; }
    Playthrough::Options options() const { return {.seed = 1, .data = data()}; }

private:
    std::filesystem::path root_;
};

TEST_F(Career, StagesRunThroughTheThreeCampaignsInOrderAndAreNamedAsFromTakesThem) {
    const std::vector<Stage> stages = careerStages();
    ASSERT_EQ(stages.size(), 37u + 22u + 50u);
    EXPECT_EQ(stages.front(), (Stage{Campaign::Main, 1}));
    EXPECT_EQ(stages[37], (Stage{Campaign::Second, 1}));
    EXPECT_EQ(stages.back(), (Stage{Campaign::Soldier, 50}));
    for (const Stage& stage : stages) EXPECT_EQ(stageNamed(stage.name()), stage) << stage.name();
    for (const char* wrong : {"main-0", "main-38", "second-23", "soldier", "5", ""})
        EXPECT_FALSE(stageNamed(wrong)) << wrong;
}

// The first launch of a new player: the welcome gift, the first mission won through the grid, and, back on the grid,
// the guided first scope bought with what was earned. The save is kept for the next stage, and the same seed plays
// the same launch again. A soldier level that this save has not opened cannot be reached through the menus, so it is
// not won and nothing is kept for it.
TEST_F(Career, TheFirstStageBuysTheAdvisedScopeWithEarnedCoinsKeepsItsSaveAndRepeats) {
    std::ostringstream out;
    ASSERT_TRUE(playStage({Campaign::Main, 1}, options(), out)) << out.str();
    std::smatch line;
    const std::string said = out.str();
    ASSERT_TRUE(std::regex_search(
        said, line, std::regex(R"(^main-1: coins \d+ -> (\d+), won .*; bought Scope 1 for 4000, frame \d+)")))
        << said;
    // The gift and the mission's reward, less the scope: no rewarded video or other coins were taken.
    EXPECT_GE(std::stoi(line[1]), 10000 + 2000 - 4000) << said;
    EXPECT_TRUE(std::filesystem::exists(data() / "stages" / "main-1" / "save.db"));

    // The same seed on another fresh save plays the same launch, to the frame: the menus' greetings, the gift and the
    // purchase draw on nothing but the seed.
    const std::filesystem::path again = data().parent_path() / "again";
    std::filesystem::create_directories(again);
    std::ostringstream repeated;
    ASSERT_TRUE(playStage({Campaign::Main, 1}, {.seed = 1, .data = again}, repeated)) << repeated.str();
    EXPECT_EQ(repeated.str(), said);

    std::ostringstream locked;
    EXPECT_FALSE(playStage({Campaign::Soldier, 2}, options(), locked)) << locked.str();
    EXPECT_NE(locked.str().find("soldier-2: FAILED"), std::string::npos) << locked.str();
    EXPECT_FALSE(std::filesystem::exists(data() / "stages" / "soldier-2"));
}

struct Refusal {
    const char* name;
    bool saved;  ///< the data folder holds a save already
    std::optional<Stage> from;
    const char* says;
};

class CareerRefusal : public Career, public testing::WithParamInterface<Refusal> {};

// A career begins from a fresh save, or goes on from one that it kept itself: never from a save made some other way.
TEST_P(CareerRefusal, NamesWhyAndPlaysNothing) {
    if (GetParam().saved) std::ofstream(data() / "save.db") << "a save";
    std::ostringstream out;
    try {
        playCareer(options(), GetParam().from, out);
        FAIL() << "played: " << out.str();
    } catch (const ScriptError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    }
    EXPECT_EQ(out.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Saves, CareerRefusal,
                         testing::Values(Refusal{"ASaveAlready", true, std::nullopt, "holds a save already"},
                                         Refusal{"NothingKept", false, Stage{Campaign::Second, 1}, "no save"},
                                         Refusal{"AHandMadeSave", true, Stage{Campaign::Main, 2}, "no save"}),
                         [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vx::playtest
