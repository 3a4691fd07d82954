#include "menu/level_selection.h"

#include <array>
#include <span>

#include "core/intro/animated_text.h"
#include "menu/catalogue.h"
#include "menu/main_menu.h"
#include "menu/upgradation_of_guns.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/names/keys.h"

namespace vx {
namespace {

using catalogue::Kind;

void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

// The advice is worded as the menu has always worded it, the double blank before the part included.
constexpr const char* scopeText = "It is recommend to upgrade your gun's  Scope";
constexpr const char* magazineText = "It is recommend to upgrade your gun's  Magazine";
constexpr const char* muzzleText = "It is recommend to upgrade your gun's  Muzzle to increase the Range";
constexpr const char* ammoText = "It is recommend to upgrade your gun's  Ammo to increase the Damage";

/// An upgrade that the grid points to once enough missions are won: the kind, the level it stands at, and how many
/// missions must be won first.
struct Advice {
    Kind kind;
    int atLevel;
    int afterWins;
};
/// The recommendation's upgrade button, which opens the shop on the kind, in the order the rows are tested.
constexpr std::array<Advice, 12> shortcuts{{
    {Kind::Scope, 0, 1},
    {Kind::Scope, 1, 10},
    {Kind::Scope, 2, 18},
    {Kind::Magazine, 0, 2},
    {Kind::Magazine, 1, 12},
    {Kind::Magazine, 2, 20},
    {Kind::Muzzle, 0, 3},
    {Kind::Muzzle, 1, 14},
    {Kind::Muzzle, 2, 22},
    {Kind::Ammo, 0, 4},
    {Kind::Ammo, 1, 16},
    {Kind::Ammo, 2, 24},
}};
/// The grid's own recommendations, tested in the same order, with the last that matches staying on screen: the
/// button's rows less the first scope and the third ammunition, which the grid never advises.
constexpr std::span<const Advice> recommendations{shortcuts.begin() + 1, shortcuts.end() - 1};

bool applies(const Preferences& preferences, const Advice& advice) {
    return catalogue::level(preferences, advice.kind) == advice.atLevel &&
           preferences.getInt(keys::levelComplete) >= advice.afterWins;
}

const char* textOf(Kind kind) {
    switch (kind) {
        case Kind::Scope: return scopeText;
        case Kind::Muzzle: return muzzleText;
        case Kind::Magazine: return magazineText;
        case Kind::Ammo: break;
    }
    return ammoText;
}

}  // namespace

Ref<MyLevelSelection> MyLevelSelection::Instance;

bool hasBetterRifle(const Preferences& preferences) {
    const int gun = preferences.getInt(keys::gun);
    return gun == 1 || gun == 2 || preferences.getInt(keys::ownsDsr50) == 1 || preferences.getInt(keys::ownsKm50) == 1;
}

float MyLevelSelection::scrollBand(int levelComplete) {
    if (levelComplete >= 30) return 1235;
    if (levelComplete >= 15) return 712;
    return 0;
}

void MyLevelSelection::start() {
    if (fillbar) fillbar->setFillAmount(0);
    if (Instance && Instance.get() != this) {
        object().destroy();
    } else {
        Instance = this;
    }
    Preferences& preferences = service<Preferences>();
    // A count from a damaged or edited save is put back into range for good, so that the grid's locks, its
    // briefing and the missions all read one value: below 0 no mission would open.
    const int newest = storedIndex(preferences, keys::levelComplete, mainMissionCount);
    preferences.set(keys::levelComplete, newest);
    if (newest < std::ssize(LevelButtonsToBeAnimate))
        show(LevelButtonsToBeAnimate[static_cast<std::size_t>(newest)], true);
    CheckUnlock();
    guard([&] {
        const int reward = LevelRewards.at(static_cast<std::size_t>(newest));
        SetScrollBarFunc();
        if (LevelRewardstxt) LevelRewardstxt->text = std::to_string(reward);
        if (preferences.getInt(keys::gun) != 0) return;
        // The guided scope purchase, once, and only for a player who can pay for it: a locked screen that cannot be
        // left would be a trap.
        if (catalogue::level(preferences, Kind::Scope) == 0 && preferences.getInt(keys::levelComplete) >= 1 &&
            preferences.getInt(keys::upgradeTutorial) == 0 &&
            preferences.getInt(keys::coins) >= catalogue::price(Kind::Scope, 1)) {
            if (const Ref<UpgradeTutorial> tutorial = object().find<UpgradeTutorial>()) tutorial->setEnabled(true);
            if (backon) backon->interactable = false;
            preferences.set(keys::upgradeTutorial, 1);
            devalue = true;
            recommend(static_cast<int>(Kind::Scope), scopeText);
            // A guide that starts late, after the advice for a later mission applies, still leads to the scope.
            return;
        }
        for (const Advice& advice : recommendations) {
            if (applies(preferences, advice)) recommend(static_cast<int>(advice.kind), textOf(advice.kind));
        }
    });
}

void MyLevelSelection::recommend(int kind, const char* text) {
    Recomendation_CallBack();
    if (RecText) RecText->text = text;
    const std::array<Ref<Object>, catalogue::kindCount> highlights{HighlightedScope, HighlightedMuzzle,
                                                                   HighlightedMagazine, HighlightedAmmo};
    for (std::size_t h = 0; h < highlights.size(); ++h) show(highlights[h], static_cast<int>(h) == kind);
}

void MyLevelSelection::Recomendation_CallBack() {
    show(Guns, true);
    if (!hasBetterRifle(service<Preferences>())) show(RecommendationPanel, true);
}

void MyLevelSelection::frame() {
    if (!backon) return;
    const bool carouselShown =
        MainMenu::Instance && MainMenu::Instance->GunSelection1 && MainMenu::Instance->GunSelection1->activeInScene();
    if (!carouselShown && devalue) {
        if (!hasBetterRifle(service<Preferences>())) backon->interactable = false;
    } else {
        backon->interactable = true;
    }
}

void MyLevelSelection::CheckUnlock() {
    const int newest = service<Preferences>().getInt(keys::levelComplete);
    for (int m = 0; m <= newest && m < mainMissionCount; ++m) {
        if (m < std::ssize(Levels) && Levels[static_cast<std::size_t>(m)])
            Levels[static_cast<std::size_t>(m)]->interactable = true;
        if (m < std::ssize(LockedLevels)) show(LockedLevels[static_cast<std::size_t>(m)], false);
    }
}

void MyLevelSelection::set_level_number(int n) {
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::levelNum, n);
    const auto index = static_cast<std::size_t>(std::clamp(n - 1, 0, mainMissionCount - 1));
    if (LevelRewardstxt && index < LevelRewards.size()) LevelRewardstxt->text = std::to_string(LevelRewards[index]);
    LevelAnimate(n);
}

void MyLevelSelection::LevelAnimate(int a) {
    for (std::size_t h = 0; h < LevelButtonsToBeAnimate.size(); ++h)
        show(LevelButtonsToBeAnimate[h], static_cast<int>(h) == a - 1);
}

void MyLevelSelection::SetScrollBarFunc() {
    if (!ScrollBarOfLevel) return;
    const float band = scrollBand(service<Preferences>().getInt(keys::levelComplete));
    // Inside a scroll view the band is a share of the way down, the bands' full length being the last one.
    if (Object* view = ScrollBarOfLevel->parent()) {
        if (const Ref<ScrollView> scroll = view->findInParents<ScrollView>()) {
            scroll->setNormalizedPosition({0, 1 - band / scrollBand(mainMissionCount)});
            return;
        }
    }
    ScrollBarOfLevel->get<RectTransform>().position.y = -band;
}

void MyLevelSelection::gameplay() {
    if (load_) return;  // a launch cannot be undone, nor repeated
    if (MainMenu::Instance) ++MainMenu::Instance->Ads_Counter;
    const AnimatedText& briefing = MissionDes->get<AnimatedText>();
    const int index = std::clamp(briefing.stringIndex, 0, mainMissionCount - 1);
    if (const Ref<MainMenu> menu = object().find<MainMenu>()) show(menu->Top_Bar, false);
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::levelNum, index);
    preferences.set(keys::levelNum1, index);
    catalogue::settleRifle(preferences);
    show(LoadingPanel, true);
    if (GoogleAdMobController::Instance) GoogleAdMobController::Instance->ShowInterstitialAd();
    run(SceneLoading());
}

Routine MyLevelSelection::SceneLoading() {
    load_ = world().loadSceneAsync(2);
    load_->allowActivation = false;
    shown_ = 0;
    if (fillbar) fillbar->setFillAmount(0);
    bool sceneReady = false, barReady = false;
    while (!load_->done) {
        const float target = std::clamp(load_->progress / 0.9f, 0.0f, 1.0f);
        shown_ = std::min(shown_ + time().delta() * 0.15f, 1.0f);
        if (fillbar) fillbar->setFillAmount(shown_);
        if (loading_text) loading_text->text = fmt::format("{:02}", static_cast<int>(shown_ * 100));
        sceneReady = sceneReady || target >= 1;
        barReady = barReady || shown_ >= 1;
        if (sceneReady && barReady) {
            co_await gameTime(0.1s);
            load_->allowActivation = true;
            while (!load_->done) co_await nextFrame();
            co_return;
        }
        co_await nextFrame();
    }
}

void MyLevelSelection::GoToUpgrade() {
    guard([&] {
        UpgradationOfGuns& shop = object().get<UpgradationOfGuns>();
        const Preferences& preferences = service<Preferences>();
        // While the guide runs it leads to the first scope, whatever the later rows would open.
        const std::span<const Advice> rows = devalue ? std::span<const Advice>(shortcuts.begin(), 1) : shortcuts;
        for (const Advice& advice : rows) {
            if (!applies(preferences, advice)) continue;
            if (!shop.Guns.empty() && shop.Guns[0]) shop.Guns[0]->setActive(true);
            // The shop takes the grid's place; its way back leads to the armoury, as from the carousel.
            if (MainMenu::Instance) show(MainMenu::Instance->LevelSelection, false);
            // Opening shows the next level to buy, which is the one this row asks for.
            shop.open(advice.kind);
        }
    });
}

void MyLevelSelection::RecClose() { show(RecommendationPanel, false); }

void LevelSelcManager::onEnabled() {
    if (!hasBetterRifle(service<Preferences>())) return;
    log::info("i am in levelmanager....");
    after(0.03s, &LevelSelcManager::RecFalse);
}

void LevelSelcManager::RecFalse() {
    if (MyLevelSelection::Instance) show(MyLevelSelection::Instance->RecommendationPanel, false);
    if (BackBack) BackBack->interactable = true;
}

}  // namespace vx
