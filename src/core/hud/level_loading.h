#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

class ImageView;
class Text;

/// Prepares the mission scene and runs its heads-up display: the firing position, the night sky of some missions,
/// the white cover fading away, the counters, one magazine icon dimmed per press of fire, and the reload once the
/// magazine is spent, with the icons lit again 3.5 s later.
class level_loading : public Component {
public:
    static Ref<level_loading> instance;
    /// The second campaign's result screen reads this; the mission scene clears it.
    static bool failed;

    Ref<Object> player;
    Ref<Object> pos;  ///< the firing position, "player_position"
    Ref<Object> touch_canvas, action_Camera;
    Ref<ImageView> whiteScreen;
    std::vector<Ref<Object>> ammo_white;  ///< the magazine icons
    int WhiteBullets = 0;                 ///< icons still lit
    int bullet_count = 0;                 ///< presses of fire since the last reload
    bool temp = false;                    ///< a reload is running
    bool ReloadFlag = true;               ///< false from the start of a reload to its end
    Ref<Text> ammos, coins;
    Ref<Object> FireButton, MyScope, ZoomSlider, ReloadSound;

private:
    void start() override;
    void frame() override;
    void startReload();
    void wait_for_bullets();
    Routine fadeCover();

    Ref<Object> reloadingModel_;  ///< the rifle model whose "Reload" clip plays
};

}  // namespace vx
