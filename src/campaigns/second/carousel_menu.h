#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/routine.h"

namespace vx {

class Button;
class Text;

/// The carousel menu's missions, one at a time, and its shop of attachments for its two rifles. A mission starts
/// three seconds after the start button, with the spare magazines that it needs.
class start_script : public Component {
public:
    enum class Kind { Scope, Muzzle, Magazine, Ammo };
    static constexpr std::array<int, 4> itemsOf{4, 2, 2, 2};  ///< of each kind
    static constexpr Seconds launchDelay = 3s;

    Ref<Text> Heading, Description, mission_number;
    std::vector<std::string> MissionStateMent, MissionDescription;
    Ref<Button> start_Mission;
    Ref<Object> level_select, loading, no_Coins, purchased;
    int price = 0;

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

private:
    void start() override;
    void frame() override {}
    void pick(int gun);
    int pickedGun();
    void step(int by);
    Routine Wait1();

    int level_panel = 0;  ///< the mission shown
};

}  // namespace vx
