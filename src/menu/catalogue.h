#pragma once

#include <array>
#include <string_view>

#include "core/mission/stored_index.h"
#include "platform/base/math.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"

/// What the menu sells: the five rifles and the three upgrade levels of the four attachment kinds, with their
/// prices in coins. The shops and the mission grid read the same rows.
namespace vx::catalogue {

struct Rifle {
    std::string_view name;
    std::string_view ownedKey;  ///< empty for the hunting rifle, which every player has
    int price;
    std::string_view priceText;
    std::string_view videoKey;  ///< 1 once it was earned by a rewarded video
};

inline constexpr std::array<Rifle, mainRifleCount> rifles{{
    {"Hunting Rifle", "", 0, "", ""},
    {"DSR 50", keys::ownsDsr50, 25000, "25,000", keys::videoDsr50},
    {"KM 50", keys::ownsKm50, 40000, "40,000", keys::videoKm50},
    {"M21", keys::ownsM21, 50000, "50,000", keys::videoM21},
    {"SLR", keys::ownsSlr, 60000, "60,000", keys::videoSlr},
}};

enum class Kind : std::uint8_t { Scope, Muzzle, Magazine, Ammo };
inline constexpr int kindCount = 4;
inline constexpr int topLevel = 3;

struct Attachment {
    std::string_view value;  ///< the shop's name for the open kind, and the model child that holds its variants
    std::string_view levelKey;
    std::array<int, topLevel> prices;  ///< of levels 1 to 3
    std::string_view cameraTag;        ///< the part that the camera glides to
    Vec3 cameraOffset;                 ///< metres from that part
};

inline constexpr std::array<Attachment, kindCount> attachments{{
    {"Scope", keys::gunScope, {4000, 9000, 14000}, "HalvikScope", {0, 0.02f, -0.34f}},
    {"Muzzle", keys::gunMuzzle, {7000, 14000, 21000}, "HalvikMuzzle", {0.1f, -0.1f, -0.5f}},
    {"Magazine", keys::gunMagazine, {5000, 10000, 15000}, "HalvikMagazine", {0, 0, -0.3f}},
    {"Ammo", keys::gunAmmo, {8000, 16000, 24000}, "HalvikAmmo", {0.04f, -0.08f, -0.3f}},
}};

inline const Attachment& attachment(Kind kind) { return attachments[static_cast<std::size_t>(kind)]; }
/// The price of `level` 1 to 3 of `kind`.
inline int price(Kind kind, int level) { return attachment(kind).prices[static_cast<std::size_t>(level - 1)]; }
inline int level(const Preferences& preferences, Kind kind) { return preferences.getInt(attachment(kind).levelKey); }

/// The coins a first start gives.
inline constexpr int welcomeGift = 10000;

inline bool owns(const Preferences& preferences, int rifle) {
    if (rifle == 0) return true;
    if (rifle < 0 || rifle >= mainRifleCount) return false;
    return preferences.getInt(rifles[static_cast<std::size_t>(rifle)].ownedKey) == 1;
}

/// Makes sure a mission starts with a rifle that the player owns, falling back to the hunting rifle.
inline void settleRifle(Preferences& preferences) {
    if (!owns(preferences, preferences.getInt(keys::gun))) preferences.set(keys::gun, 0);
}

/// Takes `amount` coins if the balance holds them; a refused payment changes nothing.
inline bool pay(Preferences& preferences, int amount) {
    const int coins = preferences.getInt(keys::coins);
    if (amount < 0 || coins < amount) return false;
    preferences.set(keys::coins, coins - amount);
    return true;
}

}  // namespace vx::catalogue
