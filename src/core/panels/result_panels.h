#pragma once

#include "platform/scene/component.h"

namespace vx {

class Button;
class EnemyCounter;
class Text;

/// The complete panel: reveals the reward row by row, pays it at once, and offers to pay the mission's own reward
/// a second time for a rewarded video.
class CompleteMissionAnimatedScore : public Component {
public:
    static Ref<CompleteMissionAnimatedScore> instance;

    Ref<Text> MissionRewardText, EnemiesKilledReward, HeadshotText, TotalText;  ///< each in the row it reveals
    int Reward1 = 0, Reward2 = 0, Reward3 = 0, TotalReward = 0;  ///< the mission, the kills, the head shots
    Ref<EnemyCounter> CounterScr;
    Ref<Object> AccomplishedText, Glow, rewardGrantedPopup;
    Ref<Button> NextButton, RestartButton, homeBtn, rewardBtn;

    void DoubleYourRewardclick();
    void AfterYouDoubleReward();
    void BacktoLevels();

private:
    void start() override;
    void Animation1();
    void Animation2();
    void Animation3();
    void Animation4();
    void Animation5();
    void HideRewardGranted();
    static void showRow(const Ref<Text>& text);
};

/// The fail panel: a consolation of 300 coins, and 200 for each head shot.
class FailedMission : public Component {
public:
    Ref<Text> MissionRewardText, HeadshotText, TotalText;
    int Reward1 = 0, Reward3 = 0, TotalReward = 0;

private:
    void start() override;
};

}  // namespace vx
