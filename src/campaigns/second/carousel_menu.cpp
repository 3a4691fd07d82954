/*
 * Runs a menu that picks a mission, picks one of two rifles and sells attachments for it, with
 * Preferences as the memory behind it all. Screen changes show a loading overlay and leave the
 * rest to a routine kept in screenRoutine. Mission steps go through step, which keeps level_panel
 * and the saved selection equal. Shop moves go through browse, which equips owned items and offers
 * the others, while transaction only sells. Gun_modyfying later reads the equipped item numbers
 * back and shows the matching parts.
 */
#include "campaigns/second/carousel_menu.h"

#include "campaigns/second/panel_menu.h"
#include "campaigns/second/show_only.h"
#include "core/panels/pause_game.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {
namespace {

// Both tables follow the order of Kind. The capitalised words build the ownership keys and the
// lower-case ones the equipped keys, so the two sets differ only by case and must not be mixed.
constexpr std::array<std::string_view, 4> kindKeys{"Scope", "Muzzle", "Magazine", "Ammo"};
constexpr std::array<std::string_view, 4> equippedKeys{"scope", "muzzle", "magazine", "ammo"};
/// The zoom stat of each scope, for rifles 1 and 2.
constexpr std::array<std::array<float, 4>, 2> scopeZoom{{{0.4f, 0.6f, 0.4f, 0.8f}, {0.3f, 0.4f, 0.2f, 0.6f}}};

/// Missions that are played with three spare magazines.
int spareMagazinesFor(int mission) { return mission == 5 || mission == 8 ? 3 : 1; }

// Rifle 1, Kind::Scope, item 2 gives "gun_1_Scope_2". The value stored there is the string "true"
// once the item is bought.
std::string ownedKey(int gun, start_script::Kind kind, int n) {
    return fmt::format("gun_{}_{}_{}", gun, kindKeys[static_cast<std::size_t>(kind)], n);
}

/// Damage, range, zoom and stability of rifles 1 and 2 as the carousel starts.
constexpr std::array<std::array<float, 4>, 2> startingStats{{{0.5f, 0.6f, 0.5f, 0.4f}, {0.4f, 0.5f, 0.2f, 0.3f}}};
// Same order as startingStats and the stats sliders. "Zoom" must also match the key that browse
// writes when a scope is equipped.
constexpr std::array<std::string_view, 4> statKeys{"Damage", "Range", "Zoom", "Stability"};

}  // namespace

// Resets the saved choices of the menu, hides the panels and messages, then opens on a mission.
// The texts are written from the saved selection, so that is set to 0 before write_text runs.
void start_script::start() {
    Preferences& preferences = service<Preferences>();
    if (coins) coins->text = fmt::format("COINS :: {}", preferences.getInt(keys::coins));
    preferences.set(keys::levelSelection, 0);
    preferences.set(keys::ammo, 1);
    level_panel = 0;
    unlocking();
    write_text();
    // Only scopes from entry 2 on are hidden here, and only on rifle 1; entries 0 and 1 keep the
    // state they were built with.
    for (std::size_t scope = 2; scope < models[0][0].size(); ++scope) setShown(models[0][0][scope], false);
    setShown(left, true);
    setShown(right, true);
    for (const auto& pair : arrows) {
        for (const Ref<Object>& arrow : pair) setShown(arrow, false);
    }
    panel = 0;
    price = 0;
    for (const Ref<Object>* hidden : {&purchased, &no_Coins, &purchase_It}) setShown(*hidden, false);
    setShown(gun[0], true);
    for (const Ref<Object>& bar : purchaseBars) setShown(bar, false);
    preferences.set(keys::mode, std::string("free"));
    service<Audio>().setVolume(1);
    preferences.set(keys::car, 1);
    for (const Ref<Object>* hidden : {&level_select, &loading, &quit}) setShown(*hidden, false);
    if (gun_name[1]) gun_name[1]->setEnabled(false);
    // These values are written on every start, so a zoom stored by browse lasts until the menu
    // starts again or a scope is browsed anew.
    for (std::size_t g = 0; g < startingStats.size(); ++g) {
        for (std::size_t stat = 0; stat < statKeys.size(); ++stat) {
            preferences.set(fmt::format("gun_{}_{}", g + 1, statKeys[stat]), startingStats[g][stat]);
        }
    }
    // Opens on the newest mission that may be started: one step left of the one after it.
    level_panel = second_campaign::clampMission(preferences.getInt(keys::levelComplete1)) + 1;
    // Going through step stores the selection and spare magazines, writes the texts and sets the
    // start button in one go. If the clamped progress is 3, level_panel is 4 here and 3
    // afterwards, and 3 <= 3 leaves the mission startable.
    level_select_left();
    // A one-time request to open straight on the mission list. It is cleared first, so the next
    // start of this menu does not repeat it.
    if (pause_game::level_panel) {
        pause_game::level_panel = false;
        level_selection();
    }
}

void start_script::frame() {
    // Read again every frame, so a purchase shows in the total without transaction having to
    // refresh the text.
    if (coins) coins->text = fmt::format("COINS :: {}", service<Preferences>().getInt(keys::coins));
}

// Screens

void start_script::showCoins(bool shown) {
    if (coins) coins->setEnabled(shown);
}

// Puts the panel up under the loading overlay, which Wait takes down after screenDelay.
void start_script::Start_games() {
    for (const Ref<Object>* hidden : {&level_select, &gun_select}) setShown(*hidden, false);
    showCoins(false);
    setShown(coins_sprite, true);
    setShown(loading, true);
    setShown(Start_game, true);
    // An earlier screen change may still be waiting. Left running, it would wake and take down
    // this overlay too early.
    stop(screenRoutine);
    screenRoutine = run(Wait());
}

void start_script::Gun_Selection() {
    for (const Ref<Object>* hidden : {&Start_game, &level_select}) setShown(*hidden, false);
    showCoins(false);
    setShown(coins_sprite, true);
    setShown(loading, true);
    setShown(gun_select, true);
    // The rifle picked last time, or the first of the two.
    const int picked = service<Preferences>().getInt(keys::gun);
    // A saved number other than 2 falls back to rifle 1, and pick saves that choice as well.
    pick(picked == 2 ? 2 : 1);
    stop(screenRoutine);
    screenRoutine = run(Wait());
}

void start_script::Mode_game() {
    for (const Ref<Object>* hidden : {&level_select, &Start_game}) setShown(*hidden, false);
    showCoins(false);
    setShown(coins_sprite, true);
    setShown(loading, true);
    stop(screenRoutine);
    screenRoutine = run(Wait());
}

// Leaves level_select hidden for now; Wait2 shows it once the overlay is gone.
void start_script::level_selection() {
    for (const Ref<Object>* hidden : {&Start_game, &gun_select}) setShown(*hidden, false);
    showCoins(false);
    setShown(coins_sprite, true);
    setShown(loading, true);
    stop(screenRoutine);
    screenRoutine = run(Wait2());
}

void start_script::back_from_level_selection() {
    setShown(level_select, false);
    stop(screenRoutine);
    screenRoutine = run(Wait());
}

// Returns through Wait3, which resumes on the next frame and so skips the two-second overlay.
void start_script::back_from_gun_selection() {
    setShown(gun_select, false);
    setShown(level_select, false);
    stop(screenRoutine);
    screenRoutine = run(Wait3());
}

Routine start_script::Wait() {
    setShown(coins_sprite, false);
    co_await gameTime(screenDelay);
    setShown(loading, false);
    showCoins(true);
    setShown(coins_sprite, true);
}

// Differs from Wait in its ending: the coin sprite stays hidden and the mission list comes up with
// fresh texts and start button. write_text reads the saved selection and unlocking reads
// level_panel, which agree because step writes both.
Routine start_script::Wait2() {
    setShown(coins_sprite, false);
    co_await gameTime(screenDelay);
    setShown(loading, false);
    showCoins(true);
    setShown(coins_sprite, false);
    setShown(level_select, true);
    // The mission browsed last; the panel opens on the newest one that may be started.
    write_text();
    unlocking();
}

Routine start_script::Wait3() {
    co_await nextFrame();
    setShown(loading, false);
    setShown(gun_select, false);
    showCoins(true);
    setShown(Start_game, true);
}

void start_script::quit_panel() {
    for (const Ref<Object>* hidden : {&Start_game, &level_select, &loading}) setShown(*hidden, false);
    setShown(quit, true);
}

void start_script::quit_yes() { world().quit(); }

// Returns to the start screen by way of Start_games, so the loading overlay runs again.
void start_script::quit_no() {
    for (const Ref<Object>* hidden : {&level_select, &loading, &quit}) setShown(*hidden, false);
    Start_games();
}

void start_script::Rate() { service<LinkOpener>().open(service<Settings>().links.store); }
void start_script::more() { service<LinkOpener>().open(service<Settings>().links.developer); }

void start_script::setMuted(bool muted) {
    if (aud) aud->mute = muted;
    setShown(sound_off, muted);
    setShown(sound_on, !muted);
}

// Moves the shown mission by one and refreshes the start button. Past either end the mission stays
// where it was, so its texts and spare magazines are left alone: a step left from 0 gives -1,
// which is clamped back.
void start_script::step(int by) {
    Preferences& preferences = service<Preferences>();
    const int next = level_panel + by;
    if (next < 0 || next >= second_campaign::missionCount) {
        level_panel = second_campaign::clampMission(next);
        preferences.set(keys::levelSelection, level_panel);
    } else {
        level_panel = next;
        preferences.set(keys::levelSelection, level_panel);
        // Depends on the mission, so it is saved with every move: 3 for missions 5 and 8,
        // otherwise 1.
        preferences.set(keys::ammo, spareMagazinesFor(level_panel));
        write_text();
    }
    unlocking();
}

void start_script::level_select_left() {
    log::info("left_button{}", level_panel);
    step(-1);
}

void start_script::level_select_right() {
    log::info("right_button{}", level_panel);
    step(+1);
}

// Stores the shown mission as the one to play, then fills in the texts. Missions count from 0 but
// are numbered from 1 for the player, so mission 0 reads "1". A text list that is too short leaves
// the previous text standing.
void start_script::write_text() {
    Preferences& preferences = service<Preferences>();
    const int shown = second_campaign::clampMission(preferences.getInt(keys::levelSelection));
    const auto at = static_cast<std::size_t>(shown);
    preferences.set(keys::levelNum, shown);
    if (Heading && at < MissionStateMent.size()) Heading->text = MissionStateMent[at];
    if (Description && at < MissionDescription.size()) Description->text = MissionDescription[at];
    if (mission_number) mission_number->text = std::to_string(shown + 1);
}

// Mission 0 can always be started. With a saved progress of 2, missions 0 to 2 can be started and
// mission 3 cannot, though it can still be browsed.
void start_script::unlocking() {
    if (!start_Mission) return;
    start_Mission->interactable =
        level_panel == 0 || level_panel <= service<Preferences>().getInt(keys::levelComplete1);
}

void start_script::gameplay() {
    if (level_select) level_select->setActive(false);
    Preferences& preferences = service<Preferences>();
    // Taken from the saved selection again, so the mission scene gets a number within range
    // whatever was stored there.
    preferences.set(keys::levelNum, second_campaign::clampMission(preferences.getInt(keys::levelSelection)));
    if (loading) loading->setActive(true);
    // Not kept in screenRoutine, so a later screen change does not cancel the launch.
    run(Wait1());
}

Routine start_script::Wait1() {
    co_await gameTime(launchDelay);
    (void)world().loadSceneAsync(scenes::secondCampaign);
}

// Saves the rifle, then shows its model, name and stats and hides the other's. The number must be
// 1 or 2: with 0, the subtraction below wraps round and neither rifle is shown.
void start_script::pick(int picked) {
    service<Preferences>().set(keys::gun, picked);
    const std::size_t shown = static_cast<std::size_t>(picked - 1);
    setShown(play, true);
    for (std::size_t g = 0; g < gun.size(); ++g) {
        setShown(gun[g], g == shown);
        if (gun_name[g]) gun_name[g]->setEnabled(g == shown);
    }
    showStats(picked);
}

void start_script::showStats(int picked) {
    Preferences& preferences = service<Preferences>();
    for (std::size_t stat = 0; stat < stats.size(); ++stat) {
        if (stats[stat]) stats[stat]->setValue(preferences.getFloat(fmt::format("gun_{}_{}", picked, statKeys[stat])));
    }
}

// Shows the arrows and purchase bar of one kind and hides those of the other three. It ends in
// browse, so opening a shop already equips the item on show if the player owns it.
void start_script::open(Kind kind) {
    const auto chosen = static_cast<std::size_t>(kind);
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        for (const Ref<Object>& arrow : arrows[k]) setShown(arrow, k == chosen);
        setShown(purchaseBars[k], k == chosen);
    }
    // Must come before the name is hidden: pickedGun may call pick, which switches the rifle's
    // name on again.
    const std::size_t picked = static_cast<std::size_t>(pickedGun() - 1);
    if (gun_name[picked]) gun_name[picked]->setEnabled(false);
    setShown(left, false);
    setShown(right, false);
    setShown(scope_cam, true);
    if ((kind == Kind::Scope || kind == Kind::Muzzle) && main_cam) main_cam->setEnabled(false);
    if (kind == Kind::Scope) log::info("scope");
    // What the shop holds for the part now on show.
    browse(kind, kind == Kind::Scope ? panel + 1 : 1);
}

// Undoes what open changed on screen. The fitted model stays as browse left it, even if that item
// is not owned.
void start_script::back_To_Gun() {
    for (std::size_t k = 0; k < arrows.size(); ++k) {
        for (const Ref<Object>& arrow : arrows[k]) setShown(arrow, false);
        setShown(purchaseBars[k], false);
    }
    const std::size_t picked = static_cast<std::size_t>(pickedGun() - 1);
    if (gun_name[picked]) gun_name[picked]->setEnabled(true);
    setShown(left, true);
    setShown(right, true);
    setShown(scope_cam, false);
    // Switched on whatever the kind was; open turns it off only for scopes and muzzles.
    if (main_cam) main_cam->setEnabled(true);
}

void start_script::scope_right() {
    // panel counts from 0 and items from 1, so four scopes give panels 0 to 3 and the last one
    // stops here.
    if (panel >= itemsOf[0] - 1) return;
    ++panel;
    browse(Kind::Scope, panel + 1);
}

void start_script::scope_left() {
    if (panel <= 0) return;
    --panel;
    browse(Kind::Scope, panel + 1);
}

// Gives back 1 or 2 in every case, which lets callers subtract one and index the two-rifle arrays
// without a check.
int start_script::pickedGun() {
    // Another menu may have left a rifle of its own there; this shop sells for its two.
    const int gun = service<Preferences>().getInt(keys::gun);
    if (gun == 1 || gun == 2) return gun;
    pick(1);
    return 1;
}

// Shows item n on the rifle whether or not it is owned, so the player sees it before buying. An
// item not yet owned gets its buy button and a short message, and the saved equipment stays
// unchanged.
void start_script::browse(Kind kind, int n) {
    const int gun = pickedGun();
    n = std::clamp(n, 1, itemsOf[static_cast<std::size_t>(kind)]);
    Preferences& preferences = service<Preferences>();
    const auto k = static_cast<std::size_t>(kind);
    // Entry 0 is the plain part, so item n sits at index n. The buttons below have no such entry,
    // and item 2 is button 1.
    showOnly(models[static_cast<std::size_t>(gun - 1)][k], n);
    std::vector<Ref<Button>>& offers = purchaseButtons[k];
    // Any value but "true", including a key never written, counts as not owned.
    if (preferences.getString(ownedKey(gun, kind, n)) != "true") {
        for (std::size_t i = 0; i < offers.size(); ++i) {
            if (offers[i]) offers[i]->interactable = static_cast<int>(i) + 1 == n;
        }
        run(flash(purchase_It, offerTime));
        return;
    }
    for (const Ref<Button>& offer : offers) {
        if (offer) offer->interactable = false;
    }
    // For scope 3 on rifle 1 this stores 3 under "gun_1_scope", the key that Gun_modyfying reads.
    preferences.set(fmt::format("gun_{}_{}", gun, equippedKeys[k]), n);
    if (kind == Kind::Scope) {
        // Only scopes change a stat. Scope 4 on rifle 2 reads scopeZoom[1][3], so "gun_2_Zoom"
        // becomes 0.6 and the sliders are drawn again.
        preferences.set(fmt::format("gun_{}_Zoom", gun),
                        scopeZoom[static_cast<std::size_t>(gun - 1)][static_cast<std::size_t>(n - 1)]);
        showStats(gun);
    }
}

// The message is taken by value, so the routine holds its own handle while it waits.
Routine start_script::flash(Ref<Object> message, Seconds duration) {
    setShown(message, true);
    co_await gameTime(duration);
    setShown(message, false);
}

// Charges the price that assign_price_tag stored last, so that call has to come first for the item
// being bought. The sale records ownership only; the item is equipped when it is next browsed.
void start_script::transaction(Kind kind, int n) {
    const int gun = pickedGun();
    n = std::clamp(n, 1, itemsOf[static_cast<std::size_t>(kind)]);
    Preferences& preferences = service<Preferences>();
    const std::string key = ownedKey(gun, kind, n);
    // The first scope of the first rifle is the one that every new player buys: its sale is traced.
    const bool traced = gun == 1 && kind == Kind::Scope && n == 1;
    auto trace = [&] {
        if (!traced) return;
        log::info("{}", preferences.getInt(keys::coins));
        log::info("price =  {}", price);
    };
    // Checked before the coins, so an owned item is never charged twice.
    if (preferences.getString(key) == "true") {
        run(flash(purchased, messageTime));
        return;
    }
    trace();
    // Having exactly the price is enough: 500 coins at a price of 500 go through and leave 0.
    if (preferences.getInt(keys::coins) < price) {
        run(flash(no_Coins, messageTime));
    } else {
        trace();
        preferences.add(keys::coins, -price);
        preferences.set(key, std::string("true"));
    }
}

// The stored item number is used directly as the index, so the lists need the same order as the
// menu's models. Ammo has no list here and changes nothing on show.
void Gun_modyfying::start() {
    Preferences& preferences = service<Preferences>();
    const auto fit = [&](const std::vector<Ref<Object>>& list, std::string_view key) {
        showOnly(list, preferences.getInt(key));
    };
    fit(gun_1_Scope, "gun_1_scope");
    fit(gun_1_Muzzle, "gun_1_muzzle");
    fit(gun_1_Magazine, "gun_1_magazine");
    fit(gun_2_Scope, "gun_2_scope");
    fit(gun_2_Muzzle, "gun_2_muzzle");
    fit(gun_2_Magazine, "gun_2_magazine");
}

}  // namespace vx
