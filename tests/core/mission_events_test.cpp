// The analytics events of a mission: its start, its win and each of its failures, by the mission's number.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "mission_fixture.h"
#include "platform/sdk/analytics_service.h"
#include "platform/sdk/engine_analytics.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/scenes/start_scenes.h"

namespace vx {
namespace {

/// Starts at once and keeps the names of the events it is sent.
class KeptEvents : public AnalyticsService {
public:
    std::vector<std::string> names;

    void start(std::function<void(std::string_view)> done) override { starting_ = std::move(done); }
    void logEvent(std::string_view name, const Parameters&) override { names.emplace_back(name); }
    void beginFrame() override {
        if (starting_) std::exchange(starting_, {})(available);
    }
    long count(std::string_view name) const { return std::ranges::count(names, name); }

private:
    std::function<void(std::string_view)> starting_;
};

/// The mission scene behind the services of the first scene, which have started.
class MissionEvents : public MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        engineFile = std::filesystem::path(testing::TempDir()) / "engine_events.jsonl";
        std::filesystem::remove(engineFile);
        world.provide<EngineAnalytics>(std::make_unique<EngineAnalytics>(engineFile));
        world.build(addPersistentServices);
        wait(1.2s);
    }
    std::string engineEvents() const {
        std::ifstream in(engineFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    KeptEvents& events = world.provide<AnalyticsService>(std::make_unique<KeptEvents>());
    std::filesystem::path engineFile;
};

TEST_F(MissionEvents, AStartAndAWinAreLoggedUnderTheMissionsNumber) {
    load(4);
    EXPECT_EQ(events.count("levelStart5"), 1);
    EXPECT_NE(engineEvents().find(R"({"event":"Level_5_Start","parameters":{"Level ":5}})"), std::string::npos)
        << engineEvents();
    begin();
    stat().CompleteFun();
    wait(3.9s);
    EXPECT_EQ(events.count("levelcomp5"), 0) << "logged when the panel opens";
    wait(0.2s);
    EXPECT_EQ(events.count("levelcomp5"), 1);
    EXPECT_EQ(events.count("levelFail5"), 0);
}

TEST_F(MissionEvents, EachFailureHandlerThatRunsLogsAFailureOfItsOwn) {
    load(12);
    begin();
    stat().FailFun();  // as the rifle and the innocent's own watcher both report one death
    stat().FailFun();
    wait(4.2s);
    EXPECT_EQ(events.count("levelFail13"), 2);
    EXPECT_EQ(events.count("levelcomp13"), 0);
    EXPECT_EQ(stat().FailReason->text, "You Killed an innocent.");
}

}  // namespace
}  // namespace vx
