/*
 * Switches the menu's screens by turning whole panels on and off, with the preferences as the
 * state shared by the rifle card, the coin labels and the mission grid. start() pays the gift,
 * opens the main screen and may move on to another that pause_game asked for. frame() then copies
 * preferences and sliders to what is seen and heard, while Back() steers by the screen that
 * switchTo() last recorded. The mission number travels through keys::levelNum: the grid stores it
 * and gameplay() reads it before loading the scene.
 */
#include "campaigns/second/panel_menu.h"

#include "core/panels/pause_game.h"
#include "platform/audio/audio_source.h"
#include "platform/sdk/link_opener.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"

namespace vx {

// A rifle's place here is the number kept under keys::gun and the suffix of its purchase key, so
// reordering the rows would change what players own. Values and labels are separate and must be
// edited together: stability 6.4 goes with "64%", range 5 with "500ft", zoom 4 with "4x".
const std::array<PanelRifle, 4> panelRifles{{
    {"HUNTING RIFLE", {6, 5, 4, 6.4f}, {"60%", "500ft", "4x", "64%"}, 1000},
    {"DSR 50", {7.3f, 6.4f, 4, 7}, {"73%", "640ft", "4x", "70%"}, 2000},
    {"KM50", {7.8f, 7.5f, 6, 7.8f}, {"78%", "750ft", "6x", "78%"}, 10000},
    {"M21", {9, 8, 9, 9.2f}, {"90%", "800ft", "9x", "92%"}, 20000},
}};

void showStatCard(const std::array<StatRow, 4>& rows, int gun) {
    // Tested while still signed: -1 cast to an unsigned index would become a huge one.
    if (gun < 0 || gun >= static_cast<int>(panelRifles.size())) return;
    const PanelRifle& rifle = panelRifles[static_cast<std::size_t>(gun)];
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].slider) rows[row].slider->setValue(rifle.values[row]);
        if (rows[row].label) rows[row].label->text = rifle.labels[row];
    }
}

void start_game_new::start() {
    Preferences& preferences = service<Preferences>();
    // A gift on top of whatever the player already earned, in either campaign.
    if (preferences.getInt(keys::gift) == 0) {
        preferences.add(keys::coins, firstGift);
        if (reward_panel) reward_panel->setActive(true);
        // Marks the gift as paid, so later starts skip both the coins and the panel.
        preferences.set(keys::gift, 1);
    }
    if (main_sound) main_sound->play();
    // Start_game() names reward_panel in neither of its lists, so a gift panel opened above stays
    // up; the two screens below do hide it.
    Start_game();
    // These flags are static and outlive the scene. Each is cleared as it is used, or the next
    // start would land on the same screen again.
    if (pause_game::level_panel) {
        pause_game::level_panel = false;
        level_Select_panel();
    } else if (pause_game::gun_up) {
        pause_game::gun_up = false;
        Gun_Upgrade_panel();
    }
}

void start_game_new::frame() {
    // Read again every frame, so a rifle or coin change made by another component shows up without
    // any notification.
    Preferences& preferences = service<Preferences>();
    const int gun = preferences.getInt(keys::gun);
    showStatCard(rows, gun);
    if (gun >= 0 && gun < static_cast<int>(panelRifles.size()) && Name) {
        Name->text = panelRifles[static_cast<std::size_t>(gun)].name;
    }
    for (const Ref<Text>* shown : {&coinsText, &barCoinsText}) {
        if (*shown) (*shown)->text = std::to_string(preferences.getInt(keys::coins));
    }
    // The slider is the source of the volume: a value set on the audio source elsewhere lasts only
    // until the next frame.
    if (main_sound && main_sound_slider) main_sound->volume = main_sound_slider->value();
    if (click_sound && click_sound_slider) click_sound->volume = click_sound_slider->value();
}

// Hides first and shows second, so an object named in both lists ends up visible. An object in
// neither list keeps its state, so a new panel has to be added to the hidden list of each screen
// that must not show it.
void start_game_new::switchTo(Screen screen, std::initializer_list<const Ref<Object>*> shown,
                              std::initializer_list<const Ref<Object>*> hidden) {
    screen_ = screen;
    for (const Ref<Object>* object : hidden) {
        if (*object) (*object)->setActive(false);
    }
    for (const Ref<Object>* object : shown) {
        if (*object) (*object)->setActive(true);
    }
}

void start_game_new::Start_game() {
    switchTo(Screen::Main, {&main_menu_panel, &top_bar_main, &main_screen},
             {&gun_selection_cam, &top_bar, &Gun_selection, &Gun_upgrade, &level_selection, &shop_panel,
              &settings_panel, &loading, &quit_panel, &more_panel});
}

void start_game_new::level_Select_panel() {
    // Preselects the next mission, so launching without a pick on the grid plays that one. A
    // shared counter of 5 selects mission 5; 37 is clamped to 21.
    service<Preferences>().set(keys::levelNum,
                               second_campaign::clampMission(service<Preferences>().getInt(keys::levelComplete)));
    switchTo(Screen::LevelSelection, {&top_bar, &level_selection},
             {&top_bar_main, &main_screen, &Gun_selection, &Gun_upgrade, &shop_panel, &settings_panel, &loading,
              &quit_panel, &more_panel, &reward_panel});
}

void start_game_new::Gun_Upgrade_panel() {
    switchTo(Screen::GunUpgrade, {&gun_selection_cam, &top_bar, &Gun_upgrade},
             {&main_menu_panel, &top_bar_main, &main_screen, &Gun_selection, &level_selection, &shop_panel,
              &settings_panel, &loading, &quit_panel, &more_panel, &reward_panel});
}

void start_game_new::Gun_Select_panel() {
    switchTo(Screen::GunSelection, {&gun_selection_cam, &top_bar, &Gun_selection},
             {&main_menu_panel, &top_bar_main, &main_screen, &Gun_upgrade, &level_selection, &shop_panel,
              &settings_panel, &loading, &quit_panel, &more_panel, &reward_panel});
}

void start_game_new::shop() {
    switchTo(Screen::Shop, {&top_bar, &shop_panel},
             {&top_bar_main, &main_screen, &Gun_selection, &Gun_upgrade, &settings_panel, &level_selection, &loading,
              &quit_panel, &more_panel, &reward_panel});
}

// Main-screen objects are in neither list, so they stay as they are and the settings open over
// them.
void start_game_new::settings_On() { switchTo(Screen::Settings, {&settings_panel}, {&more_panel, &quit_panel}); }

void start_game_new::More_show_panel() { switchTo(Screen::More, {&more_panel}, {&settings_panel, &quit_panel}); }

// Bypasses switchTo() so that screen_ keeps its value: the prompt is an overlay, and after
// Quit_No() the back button works as it did before.
void start_game_new::Quit_show_panel() {
    for (const Ref<Object>* hidden : {&more_panel, &settings_panel}) {
        if (*hidden) (*hidden)->setActive(false);
    }
    if (quit_panel) quit_panel->setActive(true);
}

void start_game_new::Loading() {
    for (const Ref<Object>* hidden : {&more_panel, &quit_panel}) {
        if (*hidden) (*hidden)->setActive(false);
    }
    if (loading) loading->setActive(true);
}

// From the mission grid, three presses lead to the rifle upgrade screen, the main screen and then
// the quit prompt. A new Screen value needs its own case here.
void start_game_new::Back() {
    switch (screen_) {
        case Screen::LevelSelection:
        case Screen::GunSelection: Gun_Upgrade_panel(); break;
        case Screen::GunUpgrade:
        case Screen::Shop:
        case Screen::Settings:
        case Screen::More: Start_game(); break;
        case Screen::Main: Quit_show_panel(); break;
        case Screen::None: break;
    }
}

void start_game_new::Quit_Yes() { world().quit(); }

void start_game_new::Quit_No() {
    if (quit_panel) quit_panel->setActive(false);
}

void start_game_new::More_Yes() { service<LinkOpener>().open(service<Settings>().links.developer); }

void start_game_new::Rate() { service<LinkOpener>().open(service<Settings>().links.store); }

void start_game_new::More_No() {
    if (more_panel) more_panel->setActive(false);
}

void start_game_new::gameplay() {
    // Shown before the load is requested, so the panel is already up while the scene loads
    // asynchronously.
    Loading();
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::levelNum, second_campaign::clampMission(preferences.getInt(keys::levelNum)));
    // The mission is played with a rifle owned here, or with the one that every player has.
    const int gun = preferences.getInt(keys::gun);
    // Rifle 0 needs no purchase record. For rifle 2 the key is keys::gunPurchase followed by "2",
    // and it must hold 1. The range test comes first, so a stray number is refused without looking
    // up a key.
    const bool owned = gun >= 0 && gun < static_cast<int>(panelRifles.size()) &&
                       (gun == 0 || preferences.getInt(fmt::format("{}{}", keys::gunPurchase, gun)) == 1);
    if (!owned) preferences.set(keys::gun, 0);
    (void)world().loadSceneAsync(scenes::secondCampaign);
}

void start_game_new::set_level_number(int n) {
    service<Preferences>().set(keys::levelNum, second_campaign::clampMission(n));
}

void start_game_new::close_reward_panel() {
    if (reward_panel) reward_panel->setActive(false);
}

void start_game_new::button_click_sound() {
    if (click_sound) click_sound->play();
}

void unlock_level::start() {
    // The shared counter runs on to 37 in the main campaign; the grid shows what it means here and leaves it be.
    const int current = second_campaign::clampMission(service<Preferences>().getInt(keys::levelComplete));
    // The length of lock_btn sets the number of cells; set() passes over a missing or empty entry
    // in the other lists.
    const int buttons = static_cast<int>(lock_btn.size());
    auto set = [](std::vector<Ref<Object>>& list, int i, bool shown) {
        if (i < static_cast<int>(list.size()) && list[static_cast<std::size_t>(i)]) {
            list[static_cast<std::size_t>(i)]->setActive(shown);
        }
    };
    for (int i = 0; i < buttons; ++i) {
        for (auto* list : {&lock_btn, &current_btn, &cleared_btn, &locked_btn}) set(*list, i, false);
        // With current at 5, buttons 0 to 4 are cleared, 5 is current and 6 onwards are locked.
        // Counters of 22 and 37 both clamp to 21, which leaves the last mission current, not
        // cleared.
        const bool cleared = i < current;
        const bool locked = i > current;
        set(lock_btn, i, locked);
        set(locked_btn, i, locked);
        set(cleared_btn, i, cleared);
        set(current_btn, i, i == current);
    }
}

// Only stores the choice; start_game_new::gameplay() reads it when the mission is launched.
void unlock_level::set_level_number(int n) {
    service<Preferences>().set(keys::levelNum, second_campaign::clampMission(n));
}

void unlock_level::set_level_name(std::string_view name) {
    service<Preferences>().set(keys::levelName, std::string(name));
}

}  // namespace vx
