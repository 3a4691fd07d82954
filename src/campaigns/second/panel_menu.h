#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace vx {

class AudioSource;
class Slider;
class Text;

/// The second campaign's missions, 0 to 21, as every menu of it shows and launches them.
namespace second_campaign {
inline constexpr int missionCount = 22;
inline constexpr int clampMission(int index) {
    return index < 0 ? 0 : index >= missionCount ? missionCount - 1 : index;
}
}  // namespace second_campaign

/// One row of a rifle's stat card: a slider and, on its fifth child, the words.
struct StatRow {
    Ref<Slider> slider;
    Ref<Text> label;
};

/// The four rifles of the panel menu and what their cards say.
struct PanelRifle {
    std::string_view name;
    std::array<float, 4> values;  ///< damage, range, zoom, stability, on sliders that reach 10
    std::array<std::string_view, 4> labels;
    int price;
};
extern const std::array<PanelRifle, 4> panelRifles;

/// Shows the card of rifle `gun` on the four rows; another number leaves it as it was.
void showStatCard(const std::array<StatRow, 4>& rows, int gun);

/// The panel menu: a main screen and the screens it switches to, a gift of coins on the very first start, a back
/// button that walks back through the screens, the equipped rifle's card, and the launch of "main_scene".
class start_game_new : public Component {
public:
    static constexpr int firstGift = 1000;

    Ref<Object> main_screen, Gun_selection, Gun_upgrade, level_selection, top_bar_main, top_bar, shop_panel,
        settings_panel, loading, quit_panel, more_panel, reward_panel, main_menu_panel, gun_selection_cam;
    Ref<AudioSource> main_sound, click_sound;
    Ref<Slider> main_sound_slider, click_sound_slider;
    std::array<StatRow, 4> rows;  ///< damage, range, zoom, stability
    Ref<Text> Name;
    Ref<Text> coinsText;     ///< on the main screen's top bar
    Ref<Text> barCoinsText;  ///< on the top bar of the other screens

    void Start_game();
    void Gun_Select_panel();
    void Gun_Upgrade_panel();
    void level_Select_panel();
    void shop();
    void settings_On();
    void More_show_panel();
    void Quit_show_panel();
    void Loading();
    void Back();
    void Quit_Yes();
    void Quit_No();
    void More_Yes();  ///< the maker's page in the store
    void More_No();
    void Rate();  ///< this game's page in the store
    void gameplay();
    void set_level_number(int n);
    void close_reward_panel();
    void button_click_sound();

    enum class Screen { None, Main, GunSelection, GunUpgrade, LevelSelection, Shop, Settings, More };
    Screen screen() const { return screen_; }

private:
    void start() override;
    void frame() override;
    void switchTo(Screen screen, std::initializer_list<const Ref<Object>*> shown,
                  std::initializer_list<const Ref<Object>*> hidden);

    Screen screen_ = Screen::None;
};

/// The mission grid: the next mission to play marked current, those before it cleared, those after it locked. It
/// reads the shared progress and never writes it.
class unlock_level : public Component {
public:
    std::vector<Ref<Object>> lock_btn, current_btn, cleared_btn, locked_btn;

    void set_level_number(int n);
    void set_level_name(std::string_view name);

private:
    void start() override;
};

}  // namespace vx
