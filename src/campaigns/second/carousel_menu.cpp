#include "campaigns/second/carousel_menu.h"

#include "campaigns/second/panel_menu.h"
#include "core/panels/pause_game.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {
namespace {

constexpr std::array<std::string_view, 4> kindKeys{"Scope", "Muzzle", "Magazine", "Ammo"};
constexpr std::array<std::string_view, 4> equippedKeys{"scope", "muzzle", "magazine", "ammo"};
/// The zoom stat of each scope, for rifles 1 and 2.
constexpr std::array<std::array<float, 4>, 2> scopeZoom{{{0.4f, 0.6f, 0.4f, 0.8f}, {0.3f, 0.4f, 0.2f, 0.6f}}};

/// Missions that are played with three spare magazines.
int spareMagazinesFor(int mission) { return mission == 5 || mission == 8 ? 3 : 1; }

std::string ownedKey(int gun, start_script::Kind kind, int n) {
    return fmt::format("gun_{}_{}_{}", gun, kindKeys[static_cast<std::size_t>(kind)], n);
}

}  // namespace

void start_script::start() {
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::levelSelection, 0);
    preferences.set(keys::ammo, 1);
    level_panel = 0;
    unlocking();
    write_text();
    // Opens on the newest mission that may be started, which is one step left of here.
    level_panel = second_campaign::clampMission(preferences.getInt(keys::levelComplete1)) + 1;
    price = 0;
    for (const Ref<Object>* hidden : {&level_select, &loading, &no_Coins, &purchased}) {
        if (*hidden) (*hidden)->setActive(false);
    }
    if (pause_game::level_panel) {
        pause_game::level_panel = false;
        if (level_select) level_select->setActive(true);
    }
    level_select_left();
}

void start_script::step(int by) {
    Preferences& preferences = service<Preferences>();
    const int next = level_panel + by;
    if (next < 0 || next >= second_campaign::missionCount) {
        level_panel = second_campaign::clampMission(next);
        preferences.set(keys::levelSelection, level_panel);
    } else {
        level_panel = next;
        preferences.set(keys::levelSelection, level_panel);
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

void start_script::write_text() {
    Preferences& preferences = service<Preferences>();
    const int shown = second_campaign::clampMission(preferences.getInt(keys::levelSelection));
    const auto at = static_cast<std::size_t>(shown);
    preferences.set(keys::levelNum, shown);
    if (Heading && at < MissionStateMent.size()) Heading->text = MissionStateMent[at];
    if (Description && at < MissionDescription.size()) Description->text = MissionDescription[at];
    if (mission_number) mission_number->text = std::to_string(shown + 1);
}

void start_script::unlocking() {
    if (!start_Mission) return;
    start_Mission->interactable =
        level_panel == 0 || level_panel <= service<Preferences>().getInt(keys::levelComplete1);
}

void start_script::gameplay() {
    if (level_select) level_select->setActive(false);
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::levelNum, second_campaign::clampMission(preferences.getInt(keys::levelSelection)));
    if (loading) loading->setActive(true);
    run(Wait1());
}

Routine start_script::Wait1() {
    co_await gameTime(launchDelay);
    (void)world().loadSceneAsync(scenes::secondCampaign);
}

void start_script::pick(int gun) { service<Preferences>().set(keys::gun, gun); }

int start_script::pickedGun() {
    // Another menu may have left a rifle of its own there; this shop sells for its two.
    const int gun = service<Preferences>().getInt(keys::gun);
    if (gun == 1 || gun == 2) return gun;
    pick(1);
    return 1;
}

void start_script::browse(Kind kind, int n) {
    const int gun = pickedGun();
    n = std::clamp(n, 1, itemsOf[static_cast<std::size_t>(kind)]);
    Preferences& preferences = service<Preferences>();
    if (preferences.getString(ownedKey(gun, kind, n)) != "true") return;
    preferences.set(fmt::format("gun_{}_{}", gun, equippedKeys[static_cast<std::size_t>(kind)]), n);
    if (kind == Kind::Scope) {
        preferences.set(fmt::format("gun_{}_Zoom", gun),
                        scopeZoom[static_cast<std::size_t>(gun - 1)][static_cast<std::size_t>(n - 1)]);
    }
}

void start_script::transaction(Kind kind, int n) {
    const int gun = pickedGun();
    n = std::clamp(n, 1, itemsOf[static_cast<std::size_t>(kind)]);
    Preferences& preferences = service<Preferences>();
    const std::string key = ownedKey(gun, kind, n);
    if (preferences.getString(key) == "true") {
        if (purchased) purchased->setActive(true);
    } else if (preferences.getInt(keys::coins) < price) {
        if (no_Coins) no_Coins->setActive(true);
    } else {
        preferences.add(keys::coins, -price);
        preferences.set(key, std::string("true"));
    }
}

}  // namespace vx
