#pragma once

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Canvas;
class Gun;
class Slider;
class Text;

/// The second campaign's result screen. It polls the outcome channel every frame, takes the first word of the
/// scene, pays the reward and advances the progress of a win, and freezes play behind the complete or failed canvas
/// a second later.
class level_failed_complete : public Component {
public:
    static constexpr std::string_view wrongKillText = "You Killed Wrong Person";
    static constexpr int headshotBonus = 1000;
    static constexpr int winReward = 500;
    static constexpr int lastMission = 21;  ///< the campaign's missions are 0 to 21
    static constexpr int promptAfter = 5;   ///< wins and restarts before the rating prompt
    /// Tiny rather than 0, so that the canvases' own animations still creep along; the buttons set it back.
    static constexpr float wonScale = 0.000001f;
    static constexpr float lostScale = 0.00001f;

    Ref<Object> failed_canvas, complete_canvas, top_bar;
    Ref<Object> touch_canvas;
    Ref<Object> action_Camera;  ///< hidden behind a failure
    Ref<Object> scope;          ///< the scope's overlay, which would lie over the canvases; put away with the rifle
    Ref<Text> coins_text, bar_text;
    Ref<Text> headshot, bodyshot, total;
    Ref<Text> failed_text;
    Ref<Slider> slide;
    Ref<Object> rateus_panel;

    void level_complete();
    void level_failed();
    bool ended() const { return temp; }

private:
    void start() override;
    void frame() override;
    void consume();
    Routine complete();
    Routine failed();
    void freeze(float scale);

    Ref<Canvas> touch;
    Ref<Gun> rifle_;    ///< the rifle in hand, found while it is still shown
    bool temp = false;  ///< an outcome was consumed
};

/// Turns the soldiers' kill flag into the player's death: a dead body where the player lay, three seconds of the
/// death view, and a failure.
class player_hit : public Component {
public:
    static constexpr Seconds deathView = 3s;

    Template dead_body;
    Ref<Object> hit_pos;
    Ref<Object> gunview;
    Ref<Object> deadview;

private:
    void frame() override;
    Routine kill();
};

}  // namespace vx
