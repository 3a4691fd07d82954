/*
 * Runs the rifle shop of the menu. The rifle model active in the scene is the selection: buying,
 * video rewards and equipping all act on it, while `i` holds the same position for the arrows.
 * frame() redraws names, prices, buttons and stats from the save each time, so the handlers need
 * only switch models or write preferences and leave the rest to the next frame. A purchase and a
 * video reward both end by setting the rifle's owned key.
 */
#include "menu/gun_selection.h"

#include "menu/catalogue.h"
#include "menu/main_menu.h"
#include "platform/ui/graphics.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/analytics/analytics.h"
#include "services/names/keys.h"
#include "services/names/objects.h"

namespace vx {
namespace {

// Null while no controller is registered, so callers test it before use.
GoogleAdMobController* ads() { return GoogleAdMobController::Instance.get(); }

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

// An unset reference counts as inactive.
bool active(const Ref<Object>& object) { return object && object->activeInScene(); }

/// The hunting rifle's stats by attachment level: the level bar's fill and the text.
struct Stat {
    float fill;
    const char* text;
};
using StatRow = std::array<Stat, 4>;
// Indexed by the stored level, 0 to 3, as are the three rows below.
constexpr StatRow damageByAmmo{{{0.45f, "45%"}, {0.6f, "60%"}, {0.6f, "60%"}, {0.6f, "90%"}}};
constexpr StatRow rangeByMuzzle{{{0.25f, "25 ft"}, {0.5f, "50 ft"}, {0.5f, "75 ft"}, {0.5f, "90 ft"}}};
constexpr StatRow zoomByScope{{{0.1f, "1x"}, {0.3f, "3x"}, {0.3f, "4x"}, {0.3f, "5x"}}};
constexpr StatRow stabilityByMagazine{{{0.2f, "2"}, {0.3f, "3"}, {0.3f, "4"}, {0.3f, "4"}}};

/// The fixed stats of rifles 1 to 4: back fill, level fill and text of damage, range, zoom and stability. The SLR,
/// the daily reward's rifle, has a row of its own, or it would show the stats of the rifle shown before it.
struct FixedStat {
    float back, level;
    const char* text;
};
constexpr std::array<std::array<FixedStat, 4>, 4> fixedStats{{
    {{{0.63f, 0.6f, "60%"}, {0.8f, 0.72f, "90M"}, {0.6f, 0.4f, "5X"}, {0.8f, 0.5f, "4"}}},
    {{{0.8f, 0.75f, "75%"}, {0.8f, 0.78f, "95M"}, {0.7f, 0.5f, "7X"}, {0.8f, 0.65f, "6"}}},
    {{{0.9f, 0.85f, "85%"}, {0.9f, 0.88f, "100M"}, {0.8f, 0.7f, "8X"}, {0.9f, 0.85f, "8"}}},
    {{{0.95f, 0.9f, "90%"}, {0.95f, 0.92f, "110M"}, {0.85f, 0.75f, "9X"}, {0.9f, 0.8f, "7"}}},
}};

/// Shows the variant of `level` and hides the lower ones; level 3 leaves them as they are.
void showVariant(const std::vector<Ref<Object>>& variants, int level) {
    // Without the lower bound a negative level would merely do nothing; the upper one keeps level
    // 3 from hiding the variant of level 2.
    if (level < 0 || level > 2) return;
    for (int v = 0; v <= level && v < std::ssize(variants); ++v)
        show(variants[static_cast<std::size_t>(v)], v == level);
}

}  // namespace

Ref<GunSelection> GunSelection::instance;

// Relies on the order of the display's children: the first is the bar, with the back image before
// the level image, and the second is the text. Rearranging them in the scene breaks the lookups
// here.
void setStat(Object& display, float back, float level, std::string_view text) {
    Object& bar = display.child(0);
    bar.child(0).get<ImageView>().setFillAmount(back);
    bar.child(1).get<ImageView>().setFillAmount(level);
    display.child(1).get<Text>().text = std::string(text);
}

void GunSelection::start() {
    if (instance && instance.get() != this) {
        object().destroy();
    } else {
        instance = this;
    }
    const Preferences& preferences = service<Preferences>();
    if (WatchVideoBtn) {
        // One rifle earned by video is enough to hide the button at first; frame() then decides
        // for the rifle on show.
        for (const catalogue::Rifle& rifle : catalogue::rifles) {
            if (!rifle.videoKey.empty() && preferences.getInt(rifle.videoKey) == 1) WatchVideoBtn->setActive(false);
        }
    }
    // Has to come before the stats below, which are filled only if this made the first model
    // active.
    showPosition(storedIndex(preferences, keys::gun, mainRifleCount));
    if (const Ref<Object> manager = world().find(objects::menuManager)) mainScript = manager->find<MainMenu>();
    highlight(preferences.getInt(keys::gunCurrentSprite));
    if (!Guns.empty() && active(Guns[0])) {
        const auto set = [&](const Ref<Object>& display, const StatRow& row, std::string_view key) {
            // The clamp keeps the index inside the four entries of a row: a stored 5 reads entry
            // 3.
            const int level = std::clamp(preferences.getInt(key), 0, 3);
            if (display)
                setStat(*display, 1, row[static_cast<std::size_t>(level)].fill,
                        row[static_cast<std::size_t>(level)].text);
        };
        set(Damage, damageByAmmo, keys::gunAmmo);
        set(Range, rangeByMuzzle, keys::gunMuzzle);
        set(MaxZoom, zoomByScope, keys::gunScope);
        set(Stability, stabilityByMagazine, keys::gunMagazine);
    }
}

// Repaints the screen for whichever rifle is active. The hunting rifle has its own branches, since
// it is always owned and is the only one with upgrades and attachment models here; the others take
// name, price and ownership from the catalogue.
void GunSelection::frame() {
    const Preferences& preferences = service<Preferences>();
    const bool hunting = !Guns.empty() && active(Guns[0]);
    if (hunting) {
        showVariant(Gun1Scopes, preferences.getInt(keys::gunScope));
        showVariant(Gun1Muzzles, preferences.getInt(keys::gunMuzzle));
        showVariant(Gun1Magazines, preferences.getInt(keys::gunMagazine));
        showVariant(Gun1Ammos, preferences.getInt(keys::gunAmmo));
        show(BuyButton, false);
        show(EquipButton, true);
        show(UpgradeButton, true);
        // The first rifle is always owned: its place beside EQUIP is the upgrade's, not a video's.
        show(WatchVideoBtn, false);
        show(ComingSoon, false);
        if (GunName) GunName->text = "Hunting Rifle";
        show(EquippedText, true);
        for (const Ref<Object>& shortcut : {BuyGun2Button, BuyGun3Button, BuyGun4Button}) show(shortcut, false);
    }
    // Indexed by rifle number: entry 0 is never used, and rifles 3 and 4 share a button.
    const std::array<Ref<Object>, mainRifleCount> shortcuts{nullptr, BuyGun2Button, BuyGun3Button, BuyGun4Button,
                                                            BuyGun4Button};
    // Ends at the shorter of the catalogue and the scene's models, so a missing model is skipped
    // rather than read past the end.
    for (int rifle = 1; rifle < mainRifleCount && rifle < std::ssize(Guns); ++rifle) {
        if (!active(Guns[static_cast<std::size_t>(rifle)])) continue;
        const catalogue::Rifle& row = catalogue::rifles[static_cast<std::size_t>(rifle)];
        const bool owned = catalogue::owns(preferences, rifle);
        // Buying and equipping exclude each other: ownership alone decides which button shows.
        show(BuyButton, !owned);
        if (owned) show(WatchVideoBtn, false);
        show(EquipButton, owned);
        show(UpgradeButton, false);
        // An unowned rifle offers the video as a second way to get it, beside its price.
        if (!owned) show(WatchVideoBtn, row.videoKey.empty() || preferences.getInt(row.videoKey) != 1);
        if (!owned && PriceText) PriceText->text = std::string(row.priceText);
        if (GunName) GunName->text = std::string(row.name);
        show(ComingSoon, false);
        show(EquippedText, false);
        // All the shortcuts are hidden before the one that fits is shown; in the opposite order
        // this loop would hide it again.
        for (const Ref<Object>& shortcut : {BuyGun2Button, BuyGun3Button, BuyGun4Button}) show(shortcut, false);
        if (!owned) show(shortcuts[static_cast<std::size_t>(rifle)], true);
    }
    if (hunting) {
        const auto set = [&](const Ref<Object>& display, const StatRow& row, std::string_view key, const char* one,
                             const char* zero) {
            const int level = preferences.getInt(key);
            // Only levels 0 and 1 are rewritten here, with the fill from the row and the text from
            // the arguments; for higher levels the display is left untouched.
            if (!display || (level != 0 && level != 1)) return;
            setStat(*display, 1, row[static_cast<std::size_t>(level)].fill, level == 0 ? zero : one);
        };
        set(Damage, damageByAmmo, keys::gunAmmo, "60%", "45%");
        set(Range, rangeByMuzzle, keys::gunMuzzle, "50 M", "25 M");
        set(MaxZoom, zoomByScope, keys::gunScope, "3x", "1x");
        set(Stability, stabilityByMagazine, keys::gunMagazine, "3", "2");
    }
    // For the hunting rifle this is -1, so the fixed stats do not overwrite what was set above.
    const int rifle = shownRifle();
    if (rifle >= 1 && rifle <= std::ssize(fixedStats)) {
        // The table starts at rifle 1, so rifle 3 reads row 2.
        const auto& stats = fixedStats[static_cast<std::size_t>(rifle - 1)];
        const std::array<Ref<Object>, 4> displays{Damage, Range, MaxZoom, Stability};
        for (std::size_t s = 0; s < displays.size(); ++s) {
            if (displays[s]) setStat(*displays[s], stats[s].back, stats[s].level, stats[s].text);
        }
    }
}

// Finds the first active model from rifle 1 on. The hunting rifle and an empty stage both give -1,
// so the callers that sell or grant a rifle stop at anything below 1.
int GunSelection::shownRifle() const {
    for (int rifle = 1; rifle < mainRifleCount && rifle < std::ssize(Guns); ++rifle) {
        if (active(Guns[static_cast<std::size_t>(rifle)])) return rifle;
    }
    return -1;
}

// Turns on the model at `position` and all others off, and keeps `i` in step; changing a model's
// visibility elsewhere would make the arrows start from the wrong place.
void GunSelection::showPosition(int position) {
    for (std::size_t g = 0; g < Guns.size(); ++g) show(Guns[g], static_cast<int>(g) == position);
    i = position;
}

// A number without a thumbnail clears every mark.
void GunSelection::highlight(int thumbnail) {
    for (std::size_t s = 0; s < SelectedSprite.size(); ++s) show(SelectedSprite[s], static_cast<int>(s) == thumbnail);
}

// The sound is an object made from a template; with none assigned the click is silent.
void GunSelection::playClick() {
    if (ClickSound) world().instantiate(ClickSound);
}

// At the first rifle nothing moves and no click sounds. Browsing changes only the view: the stored
// rifle stays until one is equipped, bought, earned or picked by its thumbnail.
void GunSelection::Left() {
    if (i <= 0) return;
    showPosition(i - 1);
    playClick();
}

void GunSelection::Right() {
    // The second test is the one that guards the list: with five models, position 4 is the last,
    // as 4 + 1 is not below 5.
    if (i > 4 || i + 1 >= std::ssize(Guns)) return;
    showPosition(i + 1);
    playClick();
}

void GunSelection::CurrentWeaponClick(int val) {
    if (val < 0 || val >= std::ssize(Guns)) return;
    Preferences& preferences = service<Preferences>();
    // The range test comes first because it guards the index; it also leaves out the hunting
    // rifle, which has no video.
    const bool earned =
        val >= 1 && val <= 4 && preferences.getInt(catalogue::rifles[static_cast<std::size_t>(val)].videoKey) == 1;
    show(WatchVideoBtn, !earned);
    showPosition(val);
    playClick();
    // Written owned or not; a launch from the menu settles on a rifle that the player has.
    preferences.set(keys::gun, val);
    preferences.set(keys::gunCurrentSprite, val);
    highlight(val);
    // Looked up again at each tap, so a menu that did not exist at start() is still found.
    if (const Ref<Object> manager = world().find(objects::menuManager)) mainScript = manager->find<MainMenu>();
    if (mainScript) mainScript->BackNormalPose();
}

// Only asks: no coins move here. The balance picks the panel, so with 24,999 coins a rifle at
// 25,000 leads to the refusal, and with 25,000 to the confirmation.
void GunSelection::BuyGun() {
    playClick();
    const int rifle = shownRifle();
    if (rifle < 1) return;
    const catalogue::Rifle& row = catalogue::rifles[static_cast<std::size_t>(rifle)];
    const bool affordable = service<Preferences>().getInt(keys::coins) >= row.price;
    show(affordable ? BuyConfirmPanel : SorryPanel, true);
    if (const Ref<Text> name = affordable ? ConfirmGunNameText : SorryGunNameText) name->text = std::string(row.name);
}

// Carries out the purchase for the rifle on show now, since BuyGun() passes nothing on.
void GunSelection::ConfirmGunBuy() {
    playClick();
    const int rifle = shownRifle();
    show(BuyConfirmPanel, false);
    if (rifle < 1) return;
    Preferences& preferences = service<Preferences>();
    const catalogue::Rifle& row = catalogue::rifles[static_cast<std::size_t>(rifle)];
    if (catalogue::owns(preferences, rifle)) return;  // a second tap on a confirmation that is closing
    // pay() tests the balance again and takes the coins in one step. Ownership is written only
    // after it succeeds, so a refusal leaves both coins and rifles as they were.
    if (!catalogue::pay(preferences, row.price)) {
        show(SorryPanel, true);
        return;
    }
    preferences.set(row.ownedKey, 1);
    preferences.set(keys::gun, rifle);
    // One save after the coins, the ownership and the selection, so that the three are written
    // together.
    preferences.save();
}

void GunSelection::CancelBuy() {
    playClick();
    show(BuyConfirmPanel, false);
}

void GunSelection::SorryGetCoins() {
    playClick();
    show(SorryPanel, false);
}

void GunSelection::SorryCancel() { SorryGetCoins(); }

void GunSelection::UnlockGuns() {
    // Without an ad controller the tap has no effect.
    if (!ads()) return;
    ads()->ShowRewardedVideoAd();
    ads()->Option = 6;
    log::info("i am in gunSelection.......");
}

// Grants the rifle on show when this is called, free of charge, and selects it.
void GunSelection::AfterGunReward() {
    log::info("i am in  Gunreward.......");
    show(getRewrdPopup1, true);
    after(2.85s, &GunSelection::HideGetRewardPopup1);
    const int rifle = shownRifle();
    if (rifle < 1) return;
    Preferences& preferences = service<Preferences>();
    const catalogue::Rifle& row = catalogue::rifles[static_cast<std::size_t>(rifle)];
    preferences.set(row.ownedKey, 1);
    // The owned key unlocks the rifle; this one records how it was earned, and
    // CurrentWeaponClick() and start() read it to hide the video button.
    preferences.set(row.videoKey, 1);
    preferences.set(keys::gun, rifle);
    show(WatchVideoBtn, false);
    if (rifle == 2 && MainMenu::Instance) show(MainMenu::Instance->RewardGun, false);
}

void GunSelection::HideGetRewardPopup1() { show(getRewrdPopup1, false); }

// Leaves the shop for the level panel, storing the rifle on show if it is owned.
void GunSelection::Equip() {
    analytics::LogEvent("Level_Selection");
    if (MainMenu::Instance) {
        MainMenu& menu = *MainMenu::Instance;
        // The count lives in the menu object. When it reaches 3 the loading cover goes up at once,
        // the ad follows 2.8 seconds later, and counting begins again from 0.
        if (++menu.Ads_Counter >= 3) {
            show(menu.AdsLoading, true);
            after(2.8s, &GunSelection::ShowInterAd1);
            menu.Ads_Counter = 0;
        }
    }
    Preferences& preferences = service<Preferences>();
    for (int rifle = 0; rifle < mainRifleCount && rifle < std::ssize(Guns); ++rifle) {
        // A rifle that is on show but not owned is passed over, and the one stored before remains
        // selected.
        if (active(Guns[static_cast<std::size_t>(rifle)]) && catalogue::owns(preferences, rifle))
            preferences.set(keys::gun, rifle);
    }
    if (mainScript) mainScript->BackString = "BacktoGuns";
    show(LevelPanel, true);
    show(GunSelectionPanel, false);
}

void GunSelection::ShowInterAd1() {
    if (ads()) ads()->ShowInterstitialAd();
    // The cover is taken down even if there was no controller to show an ad; otherwise it would
    // stay over the menu.
    if (MainMenu::Instance) show(MainMenu::Instance->AdsLoading, false);
}

// Marks the thumbnail last stored by GunSelection::CurrentWeaponClick(), so a second set of
// thumbnails can follow the same choice.
void SelectionSpriteScript::GunSelectedSpriteMethod() {
    const int j = service<Preferences>().getInt(keys::gunCurrentSprite);
    for (std::size_t s = 0; s < SelectedSprite.size(); ++s) show(SelectedSprite[s], static_cast<int>(s) == j);
}

// Keeps its choice under a key separate from the rifle's thumbnail. The value is stored unchecked,
// and one without a matching sprite clears all the marks.
void SelectionSpriteScript::SelectedSpriteMethod(int value) {
    service<Preferences>().set(keys::currentSprite, value);
    for (std::size_t s = 0; s < SelectedSpecSprite.size(); ++s)
        show(SelectedSpecSprite[s], static_cast<int>(s) == value);
}

}  // namespace vx
