#pragma once

#include <cstdint>
#include <string>

#include "platform/sdk/remote_values.h"
#include "services/analytics/services_manager.h"

namespace vx {

/// The values that the server may change, with the ones the game ships with.
struct RemoteConfigFields {
    std::string test = "Default_value";
    bool AppOpen_SecondOpen = false;       ///< an app-open advertisement at start-up from the second launch on
    bool Show_Banner = true;               ///< read by nothing
    std::int64_t FirstInterShowtime = 60;  ///< seconds after the first interstitial request before one may show
    std::int64_t CooldownTimer = 60;       ///< seconds between full-screen advertisements
};

/// Holds the remote values on the services object, where the advertisements read them.
class QIRO_RemoteConfigStrings : public Component, public RemoteConfigFields {};

/// Fetches the remote values once the services have started, and copies them into the holder. A failed fetch, or
/// an answer whose values are of the wrong kinds, leaves the holder as it was.
class QIRO_FirebaseRemoteConfigModule : public Component, public IFirebaseModule {
public:
    Ref<QIRO_RemoteConfigStrings> remoteConfigStrings;

    void Initialize() override;
    void FetchDataAsync();
    /// Copies the active values into the holder.
    void DisplayData();

private:
    void fetched(RemoteAnswer answer);

    std::map<std::string, RemoteValue, std::less<>> active_;  ///< the defaults, with what the server sent over them
};

}  // namespace vx
