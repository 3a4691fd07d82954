#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class AudioSource;
class Button;
class Camera;
class Slider;
class Text;

/// The carousel menu's missions, one at a time, and its shop of attachments for its two rifles. A mission starts
/// three seconds after the start button, with the spare magazines that it needs.
class start_script : public Component {
public:
    enum class Kind { Scope, Muzzle, Magazine, Ammo };
    static constexpr std::array<int, 4> itemsOf{4, 2, 2, 2};  ///< of each kind
    static constexpr Seconds launchDelay = 3s;

    static constexpr Seconds screenDelay = 2s;  ///< on the loading overlay between screens
    static constexpr Seconds messageTime = 3s;
    static constexpr Seconds offerTime = 1s;

    Ref<Object> Start_game, gun_select, level_select, loading, quit, coins_sprite;
    Ref<Text> coins;
    Ref<Text> Heading, Description, mission_number;
    std::vector<std::string> MissionStateMent, MissionDescription;
    Ref<Button> start_Mission;
    Ref<Object> no_Coins, purchased, purchase_It;

    std::array<Ref<Object>, 2> gun;  ///< rifles 1 and 2
    std::array<Ref<Text>, 2> gun_name;
    Ref<Object> play, left, right;
    Ref<Object> scope_cam;
    Ref<Camera> main_cam;
    /// The parts that can be fitted on each rifle, by kind: entry 0 the plain one, then item 1 on.
    std::array<std::array<std::vector<Ref<Object>>, 4>, 2> models;
    std::array<Ref<Object>, 4> purchaseBars;
    std::array<std::vector<Ref<Button>>, 4> purchaseButtons;  ///< item 1 first
    std::array<std::array<Ref<Object>, 2>, 4> arrows;         ///< left and right of each kind
    std::array<Ref<Slider>, 4> stats;                         ///< damage, range, zoom, stability
    Ref<AudioSource> aud;
    Ref<Object> sound_on, sound_off;
    int price = 0;

    void Start_games();
    void Gun_Selection();
    void Mode_game();
    void level_selection();
    void back_from_level_selection();
    void back_from_gun_selection();
    void quit_panel();
    void quit_yes();
    void quit_no();
    void Rate();
    void more();
    void audio_mute() { setMuted(true); }
    void audio_unmute() { setMuted(false); }
    /// Opens the shop of one kind for the picked rifle.
    void open(Kind kind);
    void back_To_Gun();
    void scope_right();
    void scope_left();
    void browseRight(Kind kind) { browse(kind, 2); }
    void browseLeft(Kind kind) { browse(kind, 1); }

    void level_select_left();
    void level_select_right();
    void write_text();
    void unlocking();
    void gameplay();
    void gunSingleShot() { pick(1); }
    void gunSemiShot() { pick(2); }
    void assign_price_tag(int price1) { price = price1; }
    /// Browses onto item `n` (from 1) of a kind: equips it if owned, offers it otherwise.
    void browse(Kind kind, int n);
    /// Buys item `n` (from 1) of a kind for the picked rifle, at `price`.
    void transaction(Kind kind, int n);

    int shownMission() const { return level_panel; }
    int shownScope() const { return panel + 1; }

private:
    void start() override;
    void frame() override;
    void pick(int gun);
    int pickedGun();
    void step(int by);
    void setMuted(bool muted);
    void showCoins(bool shown);
    void showStats(int gun);
    Routine Wait();
    Routine Wait1();
    Routine Wait2();
    Routine Wait3();
    Routine flash(Ref<Object> message, Seconds duration);

    int level_panel = 0;  ///< the mission shown
    int panel = 0;        ///< the scope shown, from 0
    TaskId screenRoutine{};
};

/// Shows the parts fitted to each of the carousel's rifles.
class Gun_modyfying : public Component {
public:
    std::vector<Ref<Object>> gun_1_Scope, gun_1_Muzzle, gun_1_Magazine, gun_2_Scope, gun_2_Muzzle, gun_2_Magazine;

private:
    void start() override;
};

}  // namespace vx
