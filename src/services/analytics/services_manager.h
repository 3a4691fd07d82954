#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace vx {

class QIRO_FirebaseRemoteConfigModule;
class QIRO_FirebaseAnalyticsModule;

/// One of the outside services that the manager starts: a component on the manager's own object.
class IFirebaseModule {
public:
    virtual ~IFirebaseModule() = default;
    virtual void Initialize() = 0;
};

/// Starts the outside services a second after the first scene starts: checks that they can run, then initialises
/// each module found on its own object, in their order there. One lives for the whole run; a later copy (the first
/// scene loaded again) destroys itself with its modules.
class QIRO_FirebaseManager : public Component {
public:
    static Ref<QIRO_FirebaseManager> Instance;
    /// The services could start. Set once, never reset.
    static bool IsInitialized;

    std::vector<IFirebaseModule*> registeredModules;  ///< in initialisation order; they live on this object
    /// Set when the start-up ends, whether it succeeded or not.
    Ref<QIRO_FirebaseRemoteConfigModule> remoteConfigModule;
    Ref<QIRO_FirebaseAnalyticsModule> analyticsModule;

private:
    void created() override;
    void start() override;
    void InitializeFirebase();
    void started(std::string_view status);
    void DiscoverAndInitializeModules();
};

/// Sends the game's analytics events once the services have started; before then, and if they could not start,
/// events are dropped.
class QIRO_FirebaseAnalyticsModule : public Component, public IFirebaseModule {
public:
    void Initialize() override;
    void LogEvent(std::string_view eventName);
};

/// Crash reports have no service behind them: the module says so when it starts.
class QIRO_FirebaseCrashlyticsModule : public Component, public IFirebaseModule {
public:
    void Initialize() override;
};

}  // namespace vx
