// How the outside services start: the manager's check a second in, each module in its turn, the remote values
// copied into their holder, and the analytics events that go out once, and only once, the services could start.
#include "services/analytics/services_manager.h"

#include <gtest/gtest.h>

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/remote_values.h"
#include "platform/sdk/system_info.h"
#include "services/analytics/analytics.h"
#include "services/analytics/debug_log.h"
#include "services/remote/remote_config.h"
#include "support/world_test.h"

namespace vx {
namespace {

/// An analytics service whose start-up gives the answer it is told, a frame later, and that keeps every event.
class ScriptedAnalytics : public AnalyticsService {
public:
    // The answer under which the services start. It is read when the answer goes out, so a test
    // sets another one before launch.
    std::string status{available};
    std::vector<std::pair<std::string, Parameters>> events;

    // Only keeps the callback, so the caller has returned from `start` before it hears the answer.
    void start(std::function<void(std::string_view)> done) override { starting_ = std::move(done); }
    void logEvent(std::string_view name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }
    void beginFrame() override {
        // The member is emptied before the callback runs, so each start is answered once, and a
        // start made from inside the callback would be kept for the next frame.
        if (starting_) std::exchange(starting_, {})(status);
    }
    bool sent(std::string_view name) const {
        return std::ranges::any_of(events, [name](const auto& event) { return event.first == name; });
    }

private:
    std::function<void(std::string_view)> starting_;
};

/// A server that answers each fetch with the same values, a frame later.
class ScriptedServer : public RemoteValues {
public:
    RemoteAnswer answer;
    int fetches = 0;

    void fetch(Done done) override {
        ++fetches;
        // There is room for one callback: a second fetch in the same frame would replace the
        // first, which would then get no answer.
        pending_ = std::move(done);
    }
    void beginFrame() override {
        if (pending_) std::exchange(pending_, {})(answer);
    }

private:
    Done pending_;
};

/// A module whose start fails, to show that the ones after it still start.
class BrokenModule : public Component, public IFirebaseModule {
public:
    // The text of this exception is what the manager's error line must carry behind the module's
    // name.
    void Initialize() override { throw std::runtime_error("no project file"); }
};

/// The services object of the first scene, with every line of the log kept.
class ServicesTest : public WorldTest {
protected:
    void SetUp() override {
        log::setEnabled(true);
        // Set before a test builds its scene, so that the lines of the start-up are caught from
        // the first one on.
        log::setSink([this](log::Level level, std::string_view line) { lines.emplace_back(level, line); });
    }
    void TearDown() override {
        // The sink writes into this fixture's `lines`, so it is removed first, while the fixture
        // still exists.
        log::setSink(nullptr);
        WorldTest::TearDown();
    }

    /// The manager's object with its modules in this order: analytics, `extra` if any, crash reports, remote values.
    template <class Extra = void>
    void launch() {
        world.build([this](World& w) {
            Object& services = w.create("Services");
            services.add<QIRO_FirebaseAnalyticsModule>();
            if constexpr (!std::is_void_v<Extra>) services.add<Extra>();
            services.add<QIRO_FirebaseCrashlyticsModule>();
            holder = &services.add<QIRO_RemoteConfigStrings>();
            manager = &services.add<QIRO_FirebaseManager>();
            // Added after the manager and still found, because the manager looks for its modules
            // only a second in. The holder is not a module and does not count among those
            // discovered.
            services.add<QIRO_FirebaseRemoteConfigModule>().remoteConfigStrings = holder;
        });
    }
    /// The index of the first line that reads `text` at `level`, or -1.
    int lineAt(std::string_view text, log::Level level = log::Level::Info) const {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Level and whole text must both match; a line that merely contains `text`, or has it
            // at another level, is passed over.
            if (lines[i].first == level && lines[i].second == text) return static_cast<int>(i);
        }
        return -1;
    }

    ScriptedAnalytics& analytics = world.provide<AnalyticsService>(std::make_unique<ScriptedAnalytics>());
    ScriptedServer& server = world.provide<RemoteValues>(std::make_unique<ScriptedServer>());
    std::vector<std::pair<log::Level, std::string>> lines;
    QIRO_RemoteConfigStrings* holder = nullptr;
    QIRO_FirebaseManager* manager = nullptr;
};

TEST_F(ServicesTest, TheModulesStartInTheirOrderASecondInAndTheRemoteValuesReachTheHolder) {
    server.answer.values = {{"test", std::string("from the server")},
                            {"FirstInter_Showtime", 45.9},
                            {"Int_CooldownTimer", 30.0},
                            {"AppOpenSecondOpen", true}};
    launch();
    // The two waits, 0.9 s and then 0.2 s, lie on either side of the manager's check at one
    // second.
    wait(0.9s);
    EXPECT_EQ(lineAt("[Firebase] Initialized"), -1) << "nothing starts in the first second";
    wait(0.2s);
    ASSERT_TRUE(QIRO_FirebaseManager::IsInitialized);
    const int started = lineAt("[Firebase] Initialized");
    const int found = lineAt("[Firebase] 3 modules discovered. Initializing...");
    const int analyticsLine = lineAt("[Analytics] Firebase Analytics Initialized");
    const int crashLine = lineAt("[Crashlytics] Not Present", log::Level::Warning);
    const int remoteLine = lineAt("[RemoteConfig] Initializing...");
    // A missing line gives -1. With the first index at 0 or more and each one greater than the
    // last, these checks prove both that all five lines exist and that they came in this order.
    EXPECT_GE(started, 0);
    EXPECT_LT(started, found);
    EXPECT_LT(found, analyticsLine);
    EXPECT_LT(analyticsLine, crashLine);
    EXPECT_LT(crashLine, remoteLine);

    ASSERT_FALSE(analytics.events.empty());
    // The first event of all must be the device report, sent during the start-up without any call
    // from the test.
    const auto& [name, parameters] = analytics.events.front();
    EXPECT_EQ(name, "startup_device_info");
    const SystemInfo& device = world.service<SystemInfo>();
    EXPECT_EQ(parameters,
              (AnalyticsService::Parameters{{"device_model", device.deviceModel}, {"os", device.operatingSystem}}));

    // The fetch was made during the start-up and is answered in a later beginFrame, so the holder
    // still has its defaults until these steps have run.
    step(2);  // the server's answer
    EXPECT_EQ(holder->test, "from the server");
    EXPECT_EQ(holder->FirstInterShowtime, 45) << "whole seconds, the fraction dropped";
    EXPECT_EQ(holder->CooldownTimer, 30);
    EXPECT_TRUE(holder->AppOpen_SecondOpen);
    EXPECT_TRUE(holder->Show_Banner) << "a key the server left out keeps its default";
    EXPECT_GE(lineAt("[RemoteConfig] Key 'test' found: from the server"), 0);

    analytics::LogEvent("MainMenu");
    EXPECT_TRUE(analytics.sent("MainMenu"));
    // The echo is written at Error level, so the level has to be named here; the default of Info
    // would not find it.
    EXPECT_GE(lineAt("MainMenu", log::Level::Error), 0) << "each event is echoed to the log";
}

TEST_F(ServicesTest, WithoutWhatTheServicesNeedNoModuleStartsAndNoEventGoesOut) {
    analytics.status = "MissingDependencies";
    server.answer.values = {{"Int_CooldownTimer", 30.0}};
    launch();
    wait(1.5s);
    EXPECT_GE(lineAt("[Firebase] Dependency Error: MissingDependencies", log::Level::Error), 0);
    EXPECT_EQ(lineAt("[Firebase] Initialized"), -1);
    EXPECT_FALSE(QIRO_FirebaseManager::IsInitialized);
    EXPECT_TRUE(manager->analyticsModule && manager->remoteConfigModule) << "the holder stays within reach";
    // The server was not asked, which is why the holder below still has its default of 60 although
    // 30 stood ready.
    EXPECT_EQ(server.fetches, 0);
    EXPECT_EQ(holder->CooldownTimer, 60);

    // Forgets the lines of the start-up, so that anything found afterwards comes from the event
    // alone.
    lines.clear();
    analytics::LogEvent("MainMenu");
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(lines.empty()) << "a dropped event is not echoed either";
}

TEST_F(ServicesTest, AModuleThatFailsToStartIsNamedAndTheOthersStillStart) {
    // The broken module stands second of four, between analytics and crash reports. The
    // Crashlytics line and the single fetch checked below thus come from modules that start after
    // the failure.
    launch<BrokenModule>();
    wait(1.2s);
    EXPECT_GE(lineAt("[Firebase] 4 modules discovered. Initializing..."), 0);
    EXPECT_GE(lineAt("[Firebase] Module Init Failed: BrokenModule -> no project file", log::Level::Error), 0);
    EXPECT_GE(lineAt("[Crashlytics] Not Present", log::Level::Warning), 0);
    EXPECT_EQ(server.fetches, 1);
}

TEST_F(ServicesTest, TheFirstSceneLoadedAgainLeavesTheFirstManagerInCharge) {
    // Counts the builds to prove that the second load really made a new manager, without which the
    // checks on the instance would say nothing.
    int builds = 0;
    world.addScene("Splash", [&](World& w) {
        ++builds;
        Object& services = w.create("Services");
        services.add<QIRO_FirebaseAnalyticsModule>();
        services.add<QIRO_FirebaseManager>();
    });
    world.loadScene(0);
    wait(1.2s);
    // Kept from before the reload, to be compared with the instance after it.
    const Ref<QIRO_FirebaseManager> first = QIRO_FirebaseManager::Instance;
    ASSERT_TRUE(first && first->analyticsModule);
    world.loadScene(0);
    wait(1.2s);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(QIRO_FirebaseManager::Instance, first);
    // Two objects of this name were built; the first outlives the load and the second is gone, so
    // one remains.
    EXPECT_EQ(world.allNamed("Services").size(), 1U) << "the copy went with its modules";
    // One report for two builds means that the copy's analytics module did not send a second one.
    EXPECT_EQ(std::ranges::count_if(analytics.events, [](const auto& e) { return e.first == "startup_device_info"; }),
              1);
}

TEST(DebugLog, IsSilentUntilSwitchedOnAndThenTagsEachLineInColour) {
    std::vector<std::pair<log::Level, std::string>> lines;
    log::setEnabled(true);
    log::setSink([&lines](log::Level level, std::string_view line) { lines.emplace_back(level, line); });
    QIRO_Debug::LogWarning("cooldown", "Ads");
    // The log itself is enabled and has its sink, so an empty list shows that the switch of
    // QIRO_Debug held the line back.
    EXPECT_TRUE(lines.empty());
    QIRO_Debug::EnableLogging = true;
    QIRO_Debug::LogWarning("cooldown", "Ads");
    QIRO_Debug::LogCritical("lost", "Save");
    // The sink refers to the local `lines`, so it must not outlive this test.
    log::setSink(nullptr);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].first, log::Level::Warning);
    EXPECT_EQ(lines[1].first, log::Level::Error);
    // "[HH:MM:SS] " and then the tag in bold and colour.
    ASSERT_GE(lines[0].second.size(), 11U);
    EXPECT_EQ(lines[0].second[0], '[');
    // The time fills places 1 to 8, which puts the bracket at 9, the space at 10 and the tag at
    // 11. The digits are not compared, as they change with each run.
    EXPECT_EQ(lines[0].second.substr(9, 2), "] ");
    EXPECT_EQ(lines[0].second.substr(11), "<b><color=yellow>[Ads]</color></b> cooldown");
    EXPECT_EQ(lines[1].second.substr(11), "<b><color=magenta>[Save]</color></b> lost");
}

}  // namespace
}  // namespace vx
