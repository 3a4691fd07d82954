/*
 * Keeps a table of the known remote values, fills it with defaults and lets a server answer
 * overwrite them. The answer arrives later through a callback and is checked as a whole before any
 * of it is stored. Only then are the active values converted and copied into the holder object.
 * Initialize has to come first, because it puts every key into the table that DisplayData reads.
 */
#include "services/remote/remote_config.h"

#include <cmath>
#include <limits>

#include "platform/sdk/provided.h"

namespace vx {
namespace {

/// The keys the server may send, with the kind of value each must have.
enum class Kind { Text, Truth, Number };
struct Key {
    std::string_view name;
    Kind kind;
    RemoteValue fallback;
};
// DisplayData looks these names up again as literals, so a renamed key must change in both places.
// Each fallback must hold the alternative that its kind names, or std::get throws there.
const std::vector<Key>& keys() {
    static const std::vector<Key> list = {
        {"test", Kind::Text, std::string("default_value")},
        {"AppOpenSecondOpen", Kind::Truth, false},
        {"ShowBanner", Kind::Truth, true},
        {"FirstInter_Showtime", Kind::Number, 60.0},
        {"Int_CooldownTimer", Kind::Number, 60.0},
    };
    return list;
}

bool fits(const RemoteValue& value, Kind kind) {
    switch (kind) {
        case Kind::Text: return std::holds_alternative<std::string>(value);
        case Kind::Truth: return std::holds_alternative<bool>(value);
        case Kind::Number: return std::holds_alternative<double>(value);
    }
    return false;
}

/// Whole seconds, the fraction dropped; far too large a number stops at the end of the range.
std::int64_t wholeSeconds(double value) {
    // Casting a double outside the 64-bit range is undefined, and this bound lies just under the
    // largest value, about 9.22e18. Ordinary input only loses its fraction: 45.9 gives 45 and -0.5
    // gives 0.
    constexpr double top = 9.0e18;
    return static_cast<std::int64_t>(std::trunc(std::clamp(value, -top, top)));
}

}  // namespace

void QIRO_FirebaseRemoteConfigModule::Initialize() {
    log::info("[RemoteConfig] Initializing...");
    active_.clear();
    for (const Key& key : keys()) active_[std::string(key.name)] = key.fallback;
    log::info("[RemoteConfig] Defaults set");
    FetchDataAsync();
}

void QIRO_FirebaseRemoteConfigModule::FetchDataAsync() {
    log::info("[RemoteConfig] Fetching...");
    // The answer may come after the module is gone, so the callback holds a Ref and tests it
    // before use.
    provided<RemoteValues>(world()).fetch([self = Ref(*this)](RemoteAnswer answer) {
        if (self) self->guard([&] { self->fetched(std::move(answer)); });
    });
}

void QIRO_FirebaseRemoteConfigModule::fetched(RemoteAnswer answer) {
    if (!answer.ok()) {
        log::error("[RemoteConfig] Fetch error: {}", answer.error);
        return;
    }
    // The whole answer or none of it: one value of the wrong kind means the server's data cannot be trusted.
    bool news = false;
    // This pass only checks. If ShowBanner is a proper truth value but Int_CooldownTimer comes as
    // text, neither is stored. A key the answer lacks is no error and keeps its active value, and
    // names outside the list are ignored.
    for (const Key& key : keys()) {
        const auto found = answer.values.find(key.name);
        if (found == answer.values.end()) continue;
        if (!fits(found->second, key.kind)) {
            log::error("[RemoteConfig] Fetch error: the value of \"{}\" is of the wrong kind", key.name);
            return;
        }
        news = true;
    }
    if (!news) {
        log::warning("[RemoteConfig] Activation returned false (no new data).");
        return;
    }
    for (const Key& key : keys()) {
        if (const auto found = answer.values.find(key.name); found != answer.values.end()) {
            active_[std::string(key.name)] = found->second;
        }
    }
    log::info("[RemoteConfig] Data fetched and activated.");
    DisplayData();
}

void QIRO_FirebaseRemoteConfigModule::DisplayData() {
    if (!remoteConfigStrings) {
        log::error("[RemoteConfig] remoteConfigStrings is null.");
        return;
    }
    QIRO_RemoteConfigStrings& holder = *remoteConfigStrings;
    // Both at() on a missing key and std::get on the wrong alternative throw types derived from
    // std::exception. With an empty table, 'test' is only warned about, then the first at() throws
    // and no field of the holder has changed.
    try {
        if (const auto test = active_.find("test"); test != active_.end()) {
            holder.test = std::get<std::string>(test->second);
            log::info("[RemoteConfig] Key 'test' found: {}", holder.test);
        } else {
            log::warning("[RemoteConfig] Key 'test' not found.");
        }
        holder.AppOpen_SecondOpen = std::get<bool>(active_.at("AppOpenSecondOpen"));
        holder.Show_Banner = std::get<bool>(active_.at("ShowBanner"));
        holder.FirstInterShowtime = wholeSeconds(std::get<double>(active_.at("FirstInter_Showtime")));
        holder.CooldownTimer = wholeSeconds(std::get<double>(active_.at("Int_CooldownTimer")));
    } catch (const std::exception& error) {
        log::error("[RemoteConfig] Error reading key: {}", error.what());
    }
}

}  // namespace vx
