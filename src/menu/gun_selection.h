#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace vx {

class MainMenu;
class Text;

/// The rifle carousel: one turning rifle at a time with its stat bars, bought with coins, earned by a video, or
/// equipped, which opens the mission grid.
class GunSelection : public Component {
public:
    static Ref<GunSelection> instance;

    Ref<Object> GunSelectionPanel, LevelPanel, MainPanel;
    Ref<Object> BuyConfirmPanel, SorryPanel, getRewrdPopup1;
    Ref<Text> ConfirmGunNameText, SorryGunNameText;
    std::vector<Ref<Object>> Guns;  ///< the carousel's models, positions 0 to 5
    /// Each a bar (child 0: back image, child 1: level image) and a text (child 1).
    Ref<Object> Damage, Range, MaxZoom, Stability;
    int i = 0;  ///< the position shown

    Ref<Object> EquipButton, BuyButton, EquippedText, ComingSoon, UpgradeButton;
    Ref<Text> GunName, PriceText;
    Ref<Object> BuyGun2Button, BuyGun3Button, BuyGun4Button, WatchVideoBtn;
    /// The hunting rifle's attachments on the carousel, by level.
    std::vector<Ref<Object>> Gun1Scopes, Gun1Muzzles, Gun1Magazines, Gun1Ammos;
    std::vector<Ref<Object>> SelectedSprite;  ///< the thumbnails' highlights, by rifle
    Template ClickSound;
    Ref<MainMenu> mainScript;

    void Left();
    void Right();
    void CurrentWeaponClick(int val);
    void BuyGun();
    void ConfirmGunBuy();
    void CancelBuy();
    void SorryGetCoins();
    void SorryCancel();
    void UnlockGuns();
    void AfterGunReward();
    void Equip();
    void ShowInterAd1();

private:
    void start() override;
    void frame() override;

    void showPosition(int position);
    void highlight(int thumbnail);
    void playClick();
    /// The rifle 1 to 4 shown, or -1 for the hunting rifle and the last position.
    int shownRifle() const;
    void HideGetRewardPopup1();
};

/// Keeps one highlight lit in each of two thumbnail rows.
class SelectionSpriteScript : public Component {
public:
    std::vector<Ref<Object>> SelectedSprite, SelectedSpecSprite;

    void GunSelectedSpriteMethod();
    void SelectedSpriteMethod(int value);

private:
    void onEnabled() override { GunSelectedSpriteMethod(); }
};

/// Sets a stat display: the back bar's fill, the level bar's fill and the text.
void setStat(Object& display, float back, float level, std::string_view text);

}  // namespace vx
