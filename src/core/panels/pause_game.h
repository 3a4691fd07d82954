#pragma once

#include <array>

#include "platform/scene/component.h"

namespace vx {

class Canvas;
class Gun;
class Text;

/// The pause menu of a mission, on "Canvas Of Panels", with its exits and the rate-us stars.
/// Every exit leaves the game running at full speed and with its sound, whatever paused or slowed it.
class pause_game : public Component {
public:
    /// Requests to the second campaign's next menu: open the level panel, or the gun upgrade screen.
    static bool level_panel;
    static bool gun_up;

    bool PauseFlag = false;
    bool pause_bool = false;
    Ref<Object> touch_canvas, pause_canvas, loading_canvas, LoadingPanel, action_Camera, AdCanvasToolbar;
    Ref<Object> out_of_ammo;
    Ref<Object> coins_text, bullets_text;
    Ref<Gun> gun, gun2, gun3;
    std::array<Ref<Object>, 5> white_stars;
    Ref<Object> rateus_panel;
    Ref<Text> rate_us_txt;
    Ref<Object> yes_btn, no_btn, later_btn, rate_us_btn;

    void pause();
    void resume_game();
    void restart_level();
    void load_home();
    void FailHome();
    void load_levels();
    void next();
    void quit();
    void level_panel_scene() { level_panel = true; }
    void Gun_up_scene() { gun_up = true; }
    void Instruction_panel();
    void Shop_close();
    void rate_us_count(int count);
    void close_rate_us_panel();
    void Rate();
    void YesRate();

private:
    void start() override;
    void WaitforAd();
    void leaveAfter(Seconds delay);
    Routine openingSecond();
    Routine Wait();
    void restoreTimeAndSound();

    Ref<Canvas> touch;
};

}  // namespace vx
