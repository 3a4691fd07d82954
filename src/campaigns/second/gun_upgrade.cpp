/*
 * Runs the shop where rifles are browsed and bought and their parts looked at. follow_camera holds
 * the chosen part kind in flags that gun_upgrade reads through chosen, and gun_upgrade::temp tells
 * its frame to load that kind's saved part again. The rifle on show is the number saved under
 * keys::gun, clamped to the models at hand, so every step saves it before looking up parts.
 * sniper_purchase shows the same saved rifle with its saved parts.
 */
#include "campaigns/second/gun_upgrade.h"

#include <algorithm>

#include "campaigns/second/show_only.h"
#include "core/panels/pause_game.h"
#include "platform/animation/animator.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/tags.h"

namespace vx {
namespace {

// These three tables are indexed by PartKind and must keep its order. The words here serve both as
// parts of the saved keys and as names of the child objects that hold the parts.
constexpr std::array<std::string_view, partKinds> kindWords{"scope", "muzzle", "magazine", "ammo"};
constexpr std::array<std::string_view, partKinds> chosenKeys{"Scope_purchased", "Muzzle_purchased",
                                                             "Magazine_purchased", "Ammo_purchased"};
constexpr std::array<std::string_view, partKinds> kindTags{tags::scopeItem, tags::muzzleItem, tags::magazineItem,
                                                           tags::ammoItem};

std::size_t index(PartKind kind) { return static_cast<std::size_t>(kind); }
std::string_view word(PartKind kind) { return kindWords[index(kind)]; }

// Another menu may save a larger number: 7 with three models gives 2. An empty list gives 0, which
// is no valid index, so callers still have to check for emptiness before using it.
int clampInto(int value, std::size_t size) { return size == 0 ? 0 : std::clamp(value, 0, static_cast<int>(size) - 1); }

Ref<Object> shownGunPart(World& world) { return world.findWithTag(tags::gunIn); }

}  // namespace

// The camera

std::optional<PartKind> follow_camera::chosen() {
    // follow sets one flag and clears the other three, so after it the order of these tests makes
    // no difference.
    if (scope_bool) return PartKind::Scope;
    if (muzzle_bool) return PartKind::Muzzle;
    if (magazine_bool) return PartKind::Magazine;
    if (ammo_bool) return PartKind::Ammo;
    return std::nullopt;
}

// Records the camera's resting place for Back and clears the chosen kind, since the flags would
// otherwise carry over from an earlier visit.
void follow_camera::start() {
    cam_pos1 = object().localPosition();
    cam_pos2 = object().localRotation();
    scope_bool = muzzle_bool = magazine_bool = ammo_bool = false;
    temp = stop_cam = false;
    rot_gun = true;
    // The stand may still be settling in its first second.
    after(1s, &follow_camera::recordGun);
}

void follow_camera::recordGun() {
    if (const Ref<Object> gun = world().findWithTag(tags::menuGun)) {
        gun_pos = gun->localPosition();
        gun_rot = gun->localEuler();
    }
}

// Marks the kind as chosen and puts the rifle back in its recorded pose, so the part is viewed
// from the same place each time.
void follow_camera::follow(PartKind kind) {
    target = world().findWithTag(kindTags[index(kind)]);
    if (const Ref<Object> gun = world().findWithTag(tags::menuGun)) {
        // The magazine is looked at from below, where a turning animation would carry it out of sight.
        if (kind == PartKind::Magazine) {
            if (const Ref<Animator> animator = gun->find<Animator>()) animator->setEnabled(false);
        }
        gun->setLocalPosition(gun_pos);
        gun->setLocalEuler(gun_rot);
    }
    log::info("{}", word(kind));
    scope_bool = kind == PartKind::Scope;
    muzzle_bool = kind == PartKind::Muzzle;
    magazine_bool = kind == PartKind::Magazine;
    ammo_bool = kind == PartKind::Ammo;
    temp = true;
    stop_cam = false;
    // Makes gun_upgrade::frame read the list and the saved part of the new kind.
    gun_upgrade::temp = false;
}

// Returns the camera in one jump and stops the pursuit. The kind flags stay set, so chosen still
// reports the last kind.
void follow_camera::Back() {
    object().setLocalPosition(cam_pos1);
    object().setLocalRotation(cam_pos2);
    log::info("camera back to {} {} {}", cam_pos1.x, cam_pos1.y, cam_pos1.z);
    stop_cam = true;
    temp = false;
}

void follow_camera::physicsStep() {
    if (!temp || stop_cam || !target) return;
    const Vec3 wanted = target->position() + offset;
    const Vec3 at = object().position();
    // Covers a fixed share of the remaining gap in each physics step: with 0.25 and 8 units to go
    // it moves 2, then 1.5. The clamp keeps it from overshooting the wanted place.
    object().setPosition(at + (wanted - at) * std::clamp(smoothSpeed, 0.0f, 1.0f));
    object().lookAt(target->position());
}

// The rifle screen

int gun_upgrade::priceOf(int gun) {
    return panelRifles[static_cast<std::size_t>(clampInto(gun, panelRifles.size()))].price;
}

int gun_upgrade::shownGun() const { return clampInto(service<Preferences>().getInt(keys::gun), guns.size()); }

// The order matters: the saved rifle's model is shown, then its part holder is found, then the
// parts are read from that holder.
void gun_upgrade::start() {
    Preferences& preferences = service<Preferences>();
    IDi = 0;
    temp = false;
    // Rifle 0 is marked as owned on every start, so the player has one rifle without paying.
    preferences.set(fmt::format("{}0", keys::gunPurchase), 1);
    if (coinsText) coinsText->text = std::to_string(preferences.getInt(keys::coins));
    All_Upgrade_bars();
    if (!guns.empty()) {
        for (const Ref<Object>& model : guns) setShown(model, false);
        setShown(guns[static_cast<std::size_t>(shownGun())], true);
    }
    gunn = shownGunPart(world());
    for (std::size_t gun = 0; gun < panelRifles.size(); ++gun) {
        // Puts the prices where check_Gun_purchase and Buy_Gun read them.
        preferences.set(fmt::format("{}{}", keys::gunMoney, gun), panelRifles[gun].price);
    }
    Get_gun_refrences();
    if (const auto kind = follow_camera::chosen()) {
        IDii = parts = static_cast<int>(items[index(*kind)].size());
    }
    if (pause_game::gun_up) {
        // Cleared before the step, so the request moves one rifle to the left once and not on
        // every start.
        pause_game::gun_up = false;
        Left_gun();
    }
    check_Gun_purchase();
}

void gun_upgrade::frame() {
    Preferences& preferences = service<Preferences>();
    // Runs once for each choice: follow clears temp and this block sets it again. Without that,
    // the saved part would overwrite IDii in every frame and the part arrows would have no effect.
    if (const auto kind = follow_camera::chosen(); kind && !temp) {
        const std::vector<Ref<Object>>& list = items[index(*kind)];
        IDii = clampInto(preferences.getInt(fmt::format("gun_{}_{}", word(*kind), shownGun())), list.size());
        parts = static_cast<int>(list.size());
        temp = true;
    }
    if (IDi >= 0 && IDi < static_cast<int>(panelRifles.size()) && Name) {
        Name->text = panelRifles[static_cast<std::size_t>(IDi)].name;
    }
    if (coinsText) coinsText->text = std::to_string(preferences.getInt(keys::coins));
}

void gun_upgrade::All_Upgrade_bars() { showStatCard(rows, service<Preferences>().getInt(keys::gun)); }

// Rebuilds the four part lists from the children of the rifle on show, then shows the saved part
// of each kind. A rifle without a holder for some kind gets an empty list there.
void gun_upgrade::Get_gun_refrences() {
    if (guns.empty() || !gunn) return;
    Preferences& preferences = service<Preferences>();
    const int gun = shownGun();
    for (std::size_t kind = 0; kind < items.size(); ++kind) {
        std::vector<Ref<Object>>& list = items[kind];
        // Cleared first, so no parts of the previous rifle stay in the list.
        list.clear();
        if (const Ref<Object> holder = gunn->childNamed(kindWords[kind])) {
            for (Object* item : holder->children()) list.emplace_back(item);
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (kind == index(PartKind::Scope))
                preferences.set(fmt::format("gun_scope_{}{}", gun, i), static_cast<int>(i));
        }
        showOnly(list, preferences.getInt(fmt::format("gun_{}_purchase{}", kindWords[kind], gun)));
    }
}

void gun_upgrade::showGun(int gun) {
    // The old model has to be hidden before the new number is saved, because shownGun reads that
    // number.
    setShown(guns[static_cast<std::size_t>(shownGun())], false);
    service<Preferences>().set(keys::gun, gun);
    setShown(guns[static_cast<std::size_t>(gun)], true);
    // Looked up again because the holder belongs to the rifle that was just switched.
    gunn = shownGunPart(world());
    Get_gun_refrences();
}

// At rifle 0 nothing is switched, but the stat card and the buttons are still refreshed. A saved 9
// with three models counts as 2, so the step leads to 1.
void gun_upgrade::Left_gun() {
    // Steps from the model shown, which a number from another menu may lie beyond.
    const int gun = shownGun();
    IDi = gun;
    if (gun > 0) {
        IDi = gun - 1;
        showGun(IDi);
    }
    All_Upgrade_bars();
    check_Gun_purchase();
}

void gun_upgrade::Right_gun() {
    log::info("{} rifles", guns.size());
    const int gun = shownGun();
    IDi = gun;
    // The size is cast to int before the subtraction, so an empty list gives -1 and showGun is not
    // reached; an unsigned size would wrap round.
    if (gun < static_cast<int>(guns.size()) - 1) {
        IDi = gun + 1;
        showGun(IDi);
    }
    All_Upgrade_bars();
    check_Gun_purchase();
}

// A saved 0 means for sale and 1 means owned: the first offers the buy button with its price, the
// second the upgrade button. Other values leave both as they are.
void gun_upgrade::check_Gun_purchase() {
    Preferences& preferences = service<Preferences>();
    const int gun = shownGun();
    const Ref<Object> upgrade = world().findWithTag(tags::upgradeButton);
    const Ref<Button> upgradeButton = upgrade ? upgrade->find<Button>() : Ref<Button>{};
    switch (preferences.getInt(fmt::format("{}{}", keys::gunPurchase, gun))) {
        case 0:
            if (upgradeButton) upgradeButton->interactable = false;
            setShown(buy_btn, true);
            if (priceText)
                priceText->text = std::to_string(preferences.getInt(fmt::format("{}{}", keys::gunMoney, gun)));
            break;
        case 1:
            if (upgradeButton) upgradeButton->interactable = true;
            setShown(buy_btn, false);
            break;
        default: break;
    }
}

// Sells the rifle on show if the coins cover its price, an exact match included. The saved price
// is used, with the built-in one as the fallback.
void gun_upgrade::Buy_Gun() {
    Preferences& preferences = service<Preferences>();
    const int gun = shownGun();
    const std::string owned = fmt::format("{}{}", keys::gunPurchase, gun);
    // A rifle is paid for once.
    if (preferences.getInt(owned) == 1) return;
    const int price = preferences.getInt(fmt::format("{}{}", keys::gunMoney, gun), priceOf(gun));
    if (preferences.getInt(keys::coins) < price) {
        log::info("not enough coins");
        return;
    }
    preferences.add(keys::coins, -price);
    preferences.set(owned, 1);
    // Swaps the buy button for the upgrade button at once, from the ownership just saved.
    check_Gun_purchase();
}

void gun_upgrade::choose(PartKind kind) {
    if (foc) foc->follow(kind);
    const std::vector<Ref<Object>>& list = items[index(kind)];
    showOnly(list, service<Preferences>().getInt(chosenKeys[index(kind)]));
    // Has to follow the call to follow, which clears this flag. With it set, physicsStep returns
    // early, so the kind is chosen without the camera moving.
    follow_camera::stop_cam = true;
}

// Only previews: the part number changes on screen and in IDii, and nothing is saved.
void gun_upgrade::Left_Parts() {
    if (IDii <= 0) return;
    --IDii;
    log::info("rifle {} part {}", shownGun(), IDii);
    if (const auto kind = follow_camera::chosen()) showOnly(items[index(*kind)], IDii);
}

void gun_upgrade::Right_Parts() {
    // parts is the list size that frame stored, so the last index is parts - 1; with no parts at
    // all this returns straight away.
    if (IDii >= parts - 1) return;
    ++IDii;
    if (const auto kind = follow_camera::chosen()) {
        const std::vector<Ref<Object>>& list = items[index(*kind)];
        showOnly(list, IDii);
        if (IDii < static_cast<int>(list.size()) && list[static_cast<std::size_t>(IDii)]) {
            log::info("{}", list[static_cast<std::size_t>(IDii)]->name());
        }
    }
}

void gun_upgrade::Buy_Parts() {
    const auto kind = follow_camera::chosen();
    if (!kind) return;
    if (service<Preferences>().getInt(fmt::format("gun_{}_purchase{}", word(*kind), shownGun())) > 0) {
        setShown(parts_buy_btn, true);
    }
}

void gun_upgrade::showBrowsing(bool shown) {
    for (const Ref<Object>* button : {&left_btn, &right_btn, &back_btn}) setShown(*button, shown);
}

// The rifle on show

int sniper_purchase::shownGun() const { return clampInto(service<Preferences>().getInt(keys::gun), Gun.size()); }

void sniper_purchase::start() {
    // With no models the clamped index would be 0 and point past the end of the list.
    if (Gun.empty()) return;
    for (const Ref<Object>& model : Gun) setShown(model, false);
    setShown(Gun[static_cast<std::size_t>(shownGun())], true);
    // The lists must be filled before the calls to show below, which pick from them by the saved
    // number.
    for (std::size_t kind = 0; kind < items.size(); ++kind) items[kind] = world().allWithTag(kindTags[kind]);
    for (PartKind kind : {PartKind::Scope, PartKind::Muzzle, PartKind::Magazine, PartKind::Ammo}) show(kind);
}

// Can be called again after a part changes. The key puts the kind before the rifle, as in
// "gun_scope_1", the same form that gun_upgrade::frame reads.
void sniper_purchase::show(PartKind kind) {
    if (Gun.empty()) return;
    setShown(Gun[static_cast<std::size_t>(shownGun())], true);
    showOnly(items[index(kind)], service<Preferences>().getInt(fmt::format("gun_{}_{}", word(kind), shownGun())));
}

}  // namespace vx
