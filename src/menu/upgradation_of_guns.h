#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "menu/catalogue.h"
#include "platform/scene/component.h"

namespace vx {

class Button;
class Text;

/// The attachment shop: the camera glides to one part of the turned rifle, the player steps through its levels, and
/// buys the one shown. Exactly one level of the open kind is shown at a time, and its price is the one charged.
class UpgradationOfGuns : public Component {
public:
    std::vector<Ref<Object>> Guns;  ///< the four shop models
    Ref<Object> Gun_Selection, UpgradePanel, ConfirmPanel, SorryPanel;
    Ref<Object> BuyButton, EquipButton, hidecoins, TutorialTopImage;
    Ref<Text> PriceOfPart, GunName;
    Ref<Text> PartLevel;    ///< the open kind and the level shown, and whether the rifle carries it
    Ref<Text> ConfirmText;  ///< what the confirmation buys, and for how much
    std::array<Ref<Object>, catalogue::kindCount> KindMarks;  ///< lit on the open kind's button, by kind
    Ref<Object> Damage, Range, MaxZoom, Stability;
    Template ClickSound, SoundOfGunUpgrade;
    Ref<Object> FCamera;

    std::string Dummy;               ///< the open kind's name, empty until one is opened
    int k = 0, l = 0, m = 0, n = 0;  ///< the level shown of scope, muzzle, magazine and ammunition
    std::vector<Ref<Object>> Scopes, Muzzles, Magazines, Ammos;  ///< the open kind's variants on the shown model

    void UpgradeButtonWork();
    void ScopeOpen() { open(catalogue::Kind::Scope); }
    void MuzzleOpen() { open(catalogue::Kind::Muzzle); }
    void MagazineOpen() { open(catalogue::Kind::Magazine); }
    void AmmoOpen() { open(catalogue::Kind::Ammo); }
    void Right() { browse(+1); }
    void Left() { browse(-1); }
    void BuyPart();
    void ConfirmBuyPart();
    void CancelBuyPart();
    void Equip();

    void open(catalogue::Kind kind);
    /// The open kind, if one is.
    std::optional<catalogue::Kind> openKind() const;
    /// The level shown of the open kind, 0 to 3.
    int shownLevel() const;
    /// Leaving the shop: every model shows the levels owned again, and turns.
    void restoreOwned();

private:
    void start() override;
    void onEnabled() override;
    void frame() override;

    void browse(int step);
    int& indexOf(catalogue::Kind kind);
    std::vector<Ref<Object>>& variantsOf(catalogue::Kind kind);
    /// Shows level `level` of the open kind on every model, and only that one, with its price.
    void showLevel(int level);
    /// Writes what `PartLevel` says of the level shown.
    void describe();
    void play(const Template& sound);
};

/// The guided first purchase of a scope: arrows and pictures point the way, and the other buttons wait until the
/// purchase is confirmed, when they are given back.
class UpgradeTutorial : public Component {
public:
    static Ref<UpgradeTutorial> instance;

    Ref<Object> IgonreButton, UpgradeTopTutorialImage, BottomPanelBG, RecommendedArrow, RecommendedImage;
    Ref<Object> BuyArrow, BuyImage, ConfirmBuyArrow, ConfirmBuyImage, ConfirmCancelButton, ConfirmPanel;
    bool flag = false;

    /// Takes the pictures away and gives the buttons back.
    void finish();

private:
    void onEnabled() override;
    void frame() override;
    void lock(bool locked);
};

}  // namespace vx

namespace vx {

/// Sways a showroom rifle slowly either side of its side view, so that the player sees its whole length and a hint of
/// its depth, and never looks down the muzzle end-on.
class Turntable : public Component {
public:
    float facing = 90;  ///< degrees about the vertical at the middle of the sway: the barrel pointing right
    float swing = 26;   ///< degrees either side
    float period = 10;  ///< seconds for one sway there and back

private:
    void frame() override {
        const double phase = time().now() * 2 * 3.14159265358979 / period;
        object().setLocalEuler({0, facing + swing * static_cast<float>(std::sin(phase)), 0});
    }
};

}  // namespace vx
