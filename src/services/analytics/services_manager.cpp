/*
 * Starts the outside services and passes analytics events on to them. The manager that holds
 * `Instance` waits a second, asks `AnalyticsService` to start and goes on in `started` when the
 * status comes back. A good status leads to `DiscoverAndInitializeModules`; either outcome
 * publishes the module references through which other code reaches the modules.
 */
#include "services/analytics/services_manager.h"

#include <memory>

#include <cxxabi.h>

#include "platform/sdk/analytics_service.h"
#include "platform/sdk/provided.h"
#include "platform/sdk/system_info.h"
#include "services/analytics/analytics.h"
#include "services/remote/remote_config.h"

namespace vx {
namespace {

/// The class name of a module as its source spells it, without its namespaces, for the start-up's error line.
std::string typeName(const IFirebaseModule& module) {
    const char* mangled = typeid(module).name();
    int status = 0;
    // The demangler allocates its result with `malloc`, hence `std::free` as the deleter. If it
    // fails, the mangled name is used instead.
    const std::unique_ptr<char, void (*)(void*)> readable{abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          std::free};
    const std::string_view full = status == 0 && readable ? std::string_view(readable.get()) : mangled;
    // Keeps what follows the last scope mark: `vx::QIRO_FirebaseAnalyticsModule` becomes
    // `QIRO_FirebaseAnalyticsModule`.
    const std::size_t scope = full.rfind("::");
    return std::string(scope == std::string_view::npos ? full : full.substr(scope + 2));
}

}  // namespace

Ref<QIRO_FirebaseManager> QIRO_FirebaseManager::Instance;
bool QIRO_FirebaseManager::IsInitialized = false;

void QIRO_FirebaseManager::created() {
    if (Instance) {
        object().destroy();
        return;
    }
    Instance = this;
    object().makePersistent();
}

void QIRO_FirebaseManager::start() {
    // The comparison keeps a later copy, already marked for destruction in `created`, from
    // starting the services a second time.
    if (Instance.get() == this) after(1s, &QIRO_FirebaseManager::InitializeFirebase);
}

void QIRO_FirebaseManager::InitializeFirebase() {
    provided<AnalyticsService>(world()).start([self = Ref(*this)](std::string_view status) {
        if (self) self->guard([&] { self->started(status); });
    });
}

void QIRO_FirebaseManager::started(std::string_view status) {
    // The references are set whatever the answer, so that the advertisements still reach the remote values.
    const auto publish = [this] {
        remoteConfigModule = object().find<QIRO_FirebaseRemoteConfigModule>();
        analyticsModule = object().find<QIRO_FirebaseAnalyticsModule>();
    };
    if (status != AnalyticsService::available) {
        log::error("[Firebase] Dependency Error: {}", status);
        publish();
        return;
    }
    // Set before the modules are initialised, because `LogEvent` drops whatever it is given while
    // this is false.
    IsInitialized = true;
    log::info("[Firebase] Initialized");
    DiscoverAndInitializeModules();
    publish();
}

void QIRO_FirebaseManager::DiscoverAndInitializeModules() {
    registeredModules.clear();
    for (const auto& component : object().components()) {
        // `Component` and `IFirebaseModule` are unrelated bases, so only a dynamic cast can cross
        // from one to the other; it gives null for a component that is not a module.
        if (auto* module = dynamic_cast<IFirebaseModule*>(component.get())) registeredModules.push_back(module);
    }
    log::info("[Firebase] {} modules discovered. Initializing...", registeredModules.size());
    for (IFirebaseModule* module : registeredModules) {
        // The catch sits inside the loop, so that one module's failure does not keep the later
        // ones from starting.
        try {
            module->Initialize();
        } catch (const std::exception& error) {
            log::error("[Firebase] Module Init Failed: {} -> {}", typeName(*module), error.what());
        }
    }
}

void QIRO_FirebaseAnalyticsModule::Initialize() {
    log::info("[Analytics] Firebase Analytics Initialized");
    const SystemInfo& device = service<SystemInfo>();
    provided<AnalyticsService>(world()).logEvent(
        "startup_device_info", {{"device_model", device.deviceModel}, {"os", device.operatingSystem}});
}

void QIRO_FirebaseAnalyticsModule::LogEvent(std::string_view eventName) {
    if (!QIRO_FirebaseManager::IsInitialized) return;
    provided<AnalyticsService>(world()).logEvent(eventName);
    log::error("{}", eventName);
}

void QIRO_FirebaseCrashlyticsModule::Initialize() { log::warning("[Crashlytics] Not Present"); }

}  // namespace vx
