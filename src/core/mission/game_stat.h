#pragma once

#include <string>

#include "platform/scene/component.h"

namespace vx {

class Canvas;
class Text;

/// The mission controller of the main campaign, on "GameManager": starts the mission, and ends it through the
/// complete route or one of the seven fail routes, each showing its panel after its delay.
///
/// The first outcome stands. Once a deciding shot has been fired or the complete route has run, fail entries do
/// nothing; once a fail entry has been accepted, the rifle stops firing and the mission can no longer complete.
/// A second failure after a first still runs its own handler: its reason replaces the first one's on the panel.
class GameStat : public Component {
public:
    static Ref<GameStat> _instance;
    /// Set by the next-mission exit, so that the menu opens on the mission grid; cleared when a mission starts.
    static int DummyStats;

    Ref<Object> PausePanel, CompletePanel, FailPanel, RateUsPanel;
    Ref<Object> topbarImage;
    Ref<Object> PausePanelforOpenAd;  ///< shown while an app-open advertisement covers the game
    Ref<Canvas> CanvasOfPanel;        ///< sorting order 101 while a panel is up, 0 otherwise
    Ref<Canvas> CFCanvas;             ///< the touch controls; switched off when a result panel opens
    Ref<Text> FailReason;
    Ref<Text> CompleteText;
    Ref<Object> GunView;                 ///< the rifle's view model and camera; every outcome hides it
    Ref<Object> Scope;                   ///< the scope overlay
    Ref<Object> AnimatedCoinGameObject;  ///< parent of the 16 coin images revealed one by one
    Ref<Object> StealthButton;

    // The HUD of the countdowns and gunfights, which mission scripts take and drive themselves.
    Ref<Object> Timer;
    Ref<Text> timeText;
    Ref<Object> PowerOuter, PowerInner;
    Ref<Object> WarningImage;

    int a = 0;           ///< 1 once the complete route has run
    bool flag = true;    ///< cleared by the first outcome handler that runs
    int CoinNumber = 0;  ///< the next coin image to reveal
    bool Isfail = true;  ///< cleared once the fail interstitial has been asked for

    void CompleteFun();
    void FailFun();    ///< an innocent was killed
    void FailFun00();  ///< time is up
    void FailFun1();   ///< out of bullets
    void FailFun2();   ///< the target got away
    void FailFun3();   ///< the player was shot
    void FailFun4();   ///< the hostages were killed
    void FailFun5();   ///< the bomb went off
    void MyFun5();     ///< the player-dead handler, for scripts that end the mission at once

    void PauseFun();
    void PauseForOpenAdFunc();
    void ResumeFun();
    void RestartFun();
    void NextButton();
    void DoAnimation();
    void AnimationClose();

    /// Whether the mission's outcome is settled: a deciding shot was fired or a route was accepted.
    bool decided() const;

private:
    enum class Outcome { Open, Won, Failed };

    void created() override;
    void start() override;
    void frame() override;

    void WriteCompleteText();
    void MyFun();
    void AdFunComplete();
    void AdFunFail();
    /// Accepts a fail entry unless the mission is already won; the handler follows after `delay`.
    void failAfter(Seconds delay, void (GameStat::*handler)());
    void MyFun2();
    void MyFun01();
    void MyFun3();
    void MyFun4();
    void MyFun6();
    void MyFun7();
    /// The steps that every fail handler shares, with its reason; an empty reason keeps the panel's text.
    void fail(const std::string& reason, bool lostTarget = false);
    void raisePanels(bool up);
    void destroyMission();
    int missionNumber() const;

    Outcome outcome_ = Outcome::Open;
};

}  // namespace vx
