#pragma once

#include <array>
#include <vector>

#include "campaigns/second/panel_menu.h"
#include "platform/scene/component.h"

namespace vx {

class Button;
class Text;

/// The four kinds of attachment that the panel menu's rifles carry, in the order the screen tests them.
enum class PartKind { Scope, Muzzle, Magazine, Ammo };
inline constexpr int partKinds = 4;

/// The camera of the panel menu's rifle screens. It glides to the part of the kind chosen, and the kind chosen is
/// kept in its statics, which the upgrade screen reads.
class follow_camera : public Component {
public:
    static inline bool stop_cam = false;  ///< the glide stopped
    static inline bool temp = false;      ///< the glide on
    static inline bool scope_bool = false, muzzle_bool = false, magazine_bool = false, ammo_bool = false;
    static inline bool rot_gun = false;

    float smoothSpeed = 0.125f;  ///< of the way left, each physics step
    Vec3 offset;                 ///< from the part to the camera, in metres

    void scope_follow() { follow(PartKind::Scope); }
    void muzzle_follow() { follow(PartKind::Muzzle); }
    void magazine_follow() { follow(PartKind::Magazine); }
    void bullet_follow() { follow(PartKind::Ammo); }
    void follow(PartKind kind);
    /// Back to the camera's first pose; the kind stays chosen.
    void Back();
    void Start_gun_Rotation() { rot_gun = false; }

    /// The kind chosen, if any.
    static std::optional<PartKind> chosen();

private:
    void start() override;
    void physicsStep() override;
    void recordGun();

    Ref<Object> target;
    Vec3 cam_pos1;
    Quat cam_pos2;
    Vec3 gun_pos, gun_rot;  ///< the rifle stand's local pose a second after the start, to put it back
};

/// The panel menu's rifle screen: step through the four rifles, buy one with coins, read its card, and browse the
/// parts of each kind on it while the camera looks at them.
class gun_upgrade : public Component {
public:
    static inline bool temp = false;  ///< the stored part of the kind chosen has been read

    std::vector<Ref<Object>> guns;                          ///< one model a rifle, each with a part tagged "gun_in"
    std::array<std::vector<Ref<Object>>, partKinds> items;  ///< the shown rifle's parts, by kind
    Ref<Object> left_btn, right_btn, back_btn, buy_btn, parts_buy_btn;
    Ref<Text> priceText;  ///< on the buy button
    Ref<Text> coinsText;
    std::array<StatRow, 4> rows;
    Ref<Text> Name;
    Ref<follow_camera> foc;
    int IDi = 0;  ///< the rifle whose name is shown

    void Left_gun();
    void Right_gun();
    void Buy_Gun();
    void check_Gun_purchase();
    void Left_Parts();
    void Right_Parts();
    void Scope_Upgrade() { choose(PartKind::Scope); }
    void Muzzle_Upgrade() { choose(PartKind::Muzzle); }
    void Magazine_Upgrade() { choose(PartKind::Magazine); }
    void Ammo_Upgrade() { choose(PartKind::Ammo); }
    void Buy_Parts();
    void Left_Right_btns_on() { showBrowsing(true); }
    void Left_Right_btns_off() { showBrowsing(false); }
    void Get_gun_refrences();
    void All_Upgrade_bars();

    int shownPart() const { return IDii; }
    static int priceOf(int gun);

private:
    void start() override;
    void frame() override;
    void choose(PartKind kind);
    void showBrowsing(bool shown);
    /// "gun", brought into the list of models.
    int shownGun() const;
    void showGun(int gun);

    Ref<Object> gunn;
    int IDii = 0;   ///< the part shown of the kind chosen
    int parts = 0;  ///< parts of that kind
};

/// A rifle on show with the parts stored for it.
class sniper_purchase : public Component {
public:
    std::vector<Ref<Object>> Gun;

    void Scope_m(int) { show(PartKind::Scope); }
    void Muzzle_m(int) { show(PartKind::Muzzle); }
    void Magazine_m(int) { show(PartKind::Magazine); }
    void Ammo_m(int) { show(PartKind::Ammo); }

private:
    void start() override;
    void show(PartKind kind);
    int shownGun() const;

    std::array<std::vector<Ref<Object>>, partKinds> items;
};

}  // namespace vx
