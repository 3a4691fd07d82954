/*
 * Checks what the start-up component says to the Java side of a phone, and in which order. A
 * recording bridge hands out numbered objects, 2 for the plug-in and 3 for the preferences, notes
 * each call as a line of text and keeps integers in a store. Each test launches a scene with the
 * component, lets nine seconds pass and looks at the lines or the store.
 */
#include "services/bridge/pref_listner.h"

#include "support/world_test.h"

namespace vx {
namespace {

/// A phone's Java side that writes down every call, with its own store of values; the plug-in may be absent.
class RecordingBridge : public JavaBridge {
public:
    bool pluginPresent = true;
    std::map<std::string, int> store;
    std::vector<std::string> calls;

    bool onAndroid() const override { return true; }
    JavaObject activity() override { return {1}; }
    JavaObject construct(std::string_view javaClass, std::vector<JavaValue>) override {
        calls.push_back(fmt::format("new {}", javaClass));
        return {};
    }
    JavaValue callStatic(std::string_view javaClass, std::string_view method, std::vector<JavaValue>) override {
        // Keeps the class name after its last dot. Without a dot rfind gives npos, and npos + 1
        // wraps to 0, so the whole name stays.
        calls.push_back(fmt::format("{}.{}", javaClass.substr(javaClass.rfind('.') + 1), method));
        // The call is recorded before this point, so it appears in the list even when the plug-in
        // is absent and an empty object goes back.
        if (javaClass == PrefListner::initializerClass) return pluginPresent ? JavaObject{2} : JavaObject{};
        return JavaObject{3};
    }
    JavaValue call(JavaObject target, std::string_view method, std::vector<JavaValue> arguments) override {
        std::string line(method);
        if (method == "CurrentLoadedScene") line += " " + std::get<std::string>(arguments[1]);
        if (method == "updateWaitTime") line += fmt::format(" {}", std::get<std::int64_t>(arguments[0]));
        calls.push_back(line);
        // Only the preferences object answers with values; calls on any other object are recorded
        // and return nothing.
        if (target.id != 3) return {};
        // `apply` comes without arguments, so the key falls back to an empty one instead of
        // reading past the end.
        const std::string key = arguments.empty() ? "" : std::get<std::string>(arguments[0]);
        if (method == "getInt") return store.contains(key) ? store[key] : std::get<int>(arguments[1]);
        if (method == "putInt") store[key] = std::get<int>(arguments[1]);
        return {};
    }
    JavaValue staticField(std::string_view, std::string_view) override { return {}; }
};

class PrefListnerTest : public WorldTest {
protected:
    RecordingBridge& java = world.provide<JavaBridge>(std::make_unique<RecordingBridge>());
    void launch() {
        world.addScene("Splash", [](World& w) { w.create("Bridge").add<UseOfPrefListner>(); });
        world.addScene("Menu Scene", [](World&) {});
        world.loadScene(0);
        wait(9s);
    }
};

TEST_F(PrefListnerTest, AFirstLaunchSendsTheStatisticsOnceThenFollowsTheScenesAndTheHandler) {
    launch();
    // The order carries the rule: getInt finds no mark, the statistics go out, and only then is
    // the mark put and applied.
    const std::vector<std::string> expected = {"NembraInitializer.getInstance",
                                               "AppPreferences.getInstance",
                                               "getInt",
                                               "SaveStatistics",
                                               "putInt",
                                               "apply",
                                               "CurrentLoadedScene Splash",
                                               "SetHandler",
                                               "SetHandler",
                                               "SetHandler",
                                               "SetHandler",
                                               "updateWaitTime 2700",
                                               "SetHandler"};
    EXPECT_EQ(java.calls, expected);
    java.calls.clear();
    world.loadScene("Menu Scene");
    step(2);
    EXPECT_EQ(java.calls, std::vector<std::string>{"CurrentLoadedScene Menu Scene"});
}

TEST_F(PrefListnerTest, WithoutThePluginTheStatisticsAreNotMarkedAsSent) {
    java.pluginPresent = false;
    launch();
    EXPECT_FALSE(java.store.contains("isSavedStatistis"));
    EXPECT_EQ(std::ranges::count(java.calls, "SaveStatistics"), 0);
    EXPECT_EQ(std::ranges::count(java.calls, "SetHandler"), 0) << "nothing to register with";
}

TEST_F(PrefListnerTest, ALaterLaunchDoesNotSendThemAgain) {
    // The spelling must be the component's own; under another key the lookup would give the
    // default and the statistics would go out again.
    java.store["isSavedStatistis"] = 1;
    launch();
    EXPECT_EQ(std::ranges::count(java.calls, "SaveStatistics"), 0);
    EXPECT_EQ(std::ranges::count(java.calls, "putInt"), 0);
}

}  // namespace
}  // namespace vx
