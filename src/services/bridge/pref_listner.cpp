/*
 * Talks to an Android plug-in through `JavaBridge`: it sends the device's figures once, reports
 * scene loads and passes on the handler and wait-time calls. `UseOfPrefListner` sets this going
 * when created. `StartListening` runs `initialise`, which fetches the `nembraInitializer` object
 * that the other plug-in calls need, then reports the current scene and brings in `SceneReporter`
 * for later ones. Without that object those calls are skipped.
 */
#include "services/bridge/pref_listner.h"

#include "platform/render/display.h"
#include "platform/sdk/provided.h"
#include "platform/sdk/system_info.h"

namespace vx {
namespace {

// Stored on the device under exactly this spelling; under another key the flag would read as 0 and
// the statistics would be sent again.
constexpr std::string_view savedKey = "isSavedStatistis";

JavaBridge& bridge(World& world) { return provided<JavaBridge>(world); }

// An answer of another type becomes an empty object, which callers can test like a null reference.
JavaObject objectIn(const JavaValue& value) {
    const auto* object = std::get_if<JavaObject>(&value);
    return object ? *object : JavaObject{};
}

/// Follows the scene loads, and passes each to the plug-in.
class SceneReporter : public Service {
public:
    explicit SceneReporter(World& world) : world_(world), since_(world.time().frame()) {}
    /// Not the load under way when the listening began, which was reported then.
    void sceneLoaded() override {
        // If listening began in frame 12, a load in frame 12 is passed over and one in frame 13 is
        // reported.
        if (world_.time().frame() != since_) report(world_);
    }

    static void report(World& world) {
        if (!PrefListner::nembraInitializer) return;
        JavaBridge& java = bridge(world);
        java.call(PrefListner::nembraInitializer, "CurrentLoadedScene",
                  {java.activity(), world.sceneName(), std::string("-1"), std::string("-1")});
    }

private:
    World& world_;
    std::int64_t since_;
};

}  // namespace

JavaObject AppPreferences::store(World& world) {
    // Fetched on first use and then kept. An empty answer does not count as fetched, so the next
    // call asks again.
    if (!store_) {
        JavaBridge& java = bridge(world);
        store_ = objectIn(java.callStatic(preferencesClass, "getInstance", {java.activity()}));
    }
    return store_;
}

int AppPreferences::GetInt(World& world, std::string_view key, int defaultValue) {
    const JavaObject prefs = store(world);
    const JavaValue value = bridge(world).call(prefs, "getInt", {std::string(key), defaultValue});
    const int* number = std::get_if<int>(&value);
    return number ? *number : defaultValue;
}

void AppPreferences::SetInt(World& world, std::string_view key, int value) {
    bridge(world).call(store(world), "putInt", {std::string(key), value});
}

void AppPreferences::Save(World& world) { bridge(world).call(store(world), "apply"); }

void PrefListner::initialise(World& world) {
    if (initialised_) return;
    // Set before the platform is tested, so there is one attempt in a run, whatever comes of it.
    initialised_ = true;
    JavaBridge& java = bridge(world);
    if (!java.onAndroid()) return;
    appId = "1";
    nembraInitializer = objectIn(java.callStatic(initializerClass, "getInstance", {java.activity()}));
    // Tested only after the plug-in object is fetched, since the other calls need that object in
    // every run, not just in the one that sends the statistics.
    if (AppPreferences::GetInt(world, savedKey, 0) != 0) return;
    // Marked as sent only once they were: without the plug-in they wait for a launch that has it.
    if (!nembraInitializer) return;
    const SystemInfo& device = world.service<SystemInfo>();
    const Display& display = world.service<Display>();
    java.call(nembraInitializer, "SaveStatistics",
              {device.deviceModel + "/" + device.processorName, std::string(appId), device.memoryMb,
               device.processorCount, device.processorName, static_cast<int>(display.size().x),
               static_cast<int>(display.size().y), 96.0f, device.graphicsName, std::string(), 0, 4096});
    AppPreferences::SetInt(world, savedKey, 1);
    AppPreferences::Save(world);
}

void PrefListner::StartListening(World& world) {
    initialise(world);
    if (!bridge(world).onAndroid()) return;
    // Reported directly, because `SceneReporter` passes over loads in the frame in which it is
    // made.
    SceneReporter::report(world);
    world.service<SceneReporter>();
}

void PrefListner::SetHandler(World& world) {
    JavaBridge& java = bridge(world);
    if (java.onAndroid() && nembraInitializer) java.call(nembraInitializer, "SetHandler", {java.activity()});
}

void PrefListner::UpdateWaitTime(World& world, std::int64_t waitTime) {
    JavaBridge& java = bridge(world);
    if (java.onAndroid() && nembraInitializer) java.call(nembraInitializer, "updateWaitTime", {waitTime});
}

void UseOfPrefListner::created() {
    object().makePersistent();
    PrefListner::StartListening(world());
    // With the call in `SetWaitTimer` at 8 s, the handler is set five times in all, so the plug-in
    // has to accept repeated calls.
    for (const Seconds delay : {1s, 2s, 3s, 5s}) after(delay, &UseOfPrefListner::SetHandler);
    after(8s, &UseOfPrefListner::SetWaitTimer);
}

void UseOfPrefListner::SetWaitTimer() {
    PrefListner::UpdateWaitTime(world(), 2700);
    SetHandler();
}

}  // namespace vx
