#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/component.h"
#include "platform/sdk/java_bridge.h"

namespace vx {

/// The native statistics plug-in on a phone: the device's statistics once per install, the scene on display, and a
/// handler that the plug-in wants registered now and then. Off a phone no call is made.
class PrefListner {
public:
    static inline std::string_view appId = "1";
    static inline JavaObject nembraInitializer;

    /// Sends the scene on display now and after every load. The first call also sends the statistics, if they
    /// never reached the plug-in.
    static void StartListening(World& world);
    static void SetHandler(World& world);
    static void UpdateWaitTime(World& world, std::int64_t waitTime);

    static constexpr std::string_view initializerClass = "com.dunvalet.NembraInitializer";

private:
    static void initialise(World& world);
    static inline bool initialised_ = false;
};

/// The plug-in's own store of values, apart from the game's save.
class AppPreferences {
public:
    static int GetInt(World& world, std::string_view key, int defaultValue);
    static void SetInt(World& world, std::string_view key, int value);
    static void Save(World& world);

    static constexpr std::string_view preferencesClass = "com.dunvalet.pref.AppPreferences";

private:
    static JavaObject store(World& world);
    static inline JavaObject store_;
};

/// Keeps the plug-in informed for the whole run: persistent, it starts the listening, registers the handler a few
/// times in the first seconds and sets the plug-in's wait.
class UseOfPrefListner : public Component {
private:
    void created() override;
    void SetHandler() { PrefListner::SetHandler(world()); }
    void SetWaitTimer();
};

}  // namespace vx
