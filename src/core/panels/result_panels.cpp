/*
 * Works out what a finished mission earns, adds it to the saved coins and shows the parts. On a
 * win, start pays the whole sum first, and a chain of timed steps, Animation1 to Animation5, then
 * uncovers the rows and unlocks the buttons. DoubleYourRewardclick asks for a rewarded video, and
 * AfterYouDoubleReward pays the extra share. FailedMission pays a smaller sum with no animation.
 */
#include "core/panels/result_panels.h"

#include "core/mission/enemy_counter.h"
#include "core/panels/mission_rewards.h"
#include "core/rifle/gun.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "services/ads/google_ad_mob_controller.h"
#include "services/names/keys.h"
#include "services/names/objects.h"
#include "services/names/scenes.h"

namespace vx {

Ref<CompleteMissionAnimatedScore> CompleteMissionAnimatedScore::instance;

void CompleteMissionAnimatedScore::showRow(const Ref<Text>& text) {
    // The text sits inside its row, so the parent is what gets shown; a text without a parent is
    // left alone.
    if (Object* row = text->object().parent()) row->setActive(true);
}

void CompleteMissionAnimatedScore::start() {
    instance = this;
    Preferences& preferences = service<Preferences>();
    if (!CounterScr) CounterScr = world().find(objects::gameManager)->find<EnemyCounter>();
    // missionIndex keeps the subscript in range. Index 2 pays 2600; with 5 kills and 2 head shots
    // the total is 2600 + 500 + 400 = 3500.
    Reward1 = missionRewards[static_cast<std::size_t>(missionIndex(preferences))];
    Reward2 = 100 * CounterScr->a;
    Reward3 = 200 * Gun::HeadshotCounter;
    TotalReward = Reward1 + Reward2 + Reward3;
    rewardBtn->interactable = true;
    MissionRewardText->text = std::to_string(Reward1);
    EnemiesKilledReward->text = std::to_string(Reward2);
    HeadshotText->text = std::to_string(Reward3);
    TotalText->text = std::to_string(TotalReward);
    // Paid and saved before the rows appear, so leaving during the animation costs the player
    // nothing.
    preferences.add(keys::coins, TotalReward);
    preferences.save();
    showRow(MissionRewardText);
    after(0.75s, &CompleteMissionAnimatedScore::Animation1);
}

void CompleteMissionAnimatedScore::Animation1() {
    AccomplishedText->setActive(true);
    after(0.5s, &CompleteMissionAnimatedScore::Animation2);
}

void CompleteMissionAnimatedScore::Animation2() {
    showRow(EnemiesKilledReward);
    after(0.5s, &CompleteMissionAnimatedScore::Animation3);
}

void CompleteMissionAnimatedScore::Animation3() {
    showRow(HeadshotText);
    after(0.5s, &CompleteMissionAnimatedScore::Animation4);
}

void CompleteMissionAnimatedScore::Animation4() {
    showRow(TotalText);
    after(1.5s, &CompleteMissionAnimatedScore::Animation5);
}

void CompleteMissionAnimatedScore::Animation5() {
    Glow->setActive(true);
    // The buttons open about 3.75 s after start, once the delays of the chain have run.
    for (const Ref<Button>& button : {NextButton, RestartButton, homeBtn}) button->interactable = true;
}

void CompleteMissionAnimatedScore::DoubleYourRewardclick() {
    GoogleAdMobController& ads = *GoogleAdMobController::Instance;
    ads.Option = 5;
    ads.ShowRewardedVideoAd();
}

void CompleteMissionAnimatedScore::AfterYouDoubleReward() {
    if (!rewardBtn->interactable) return;  // one doubling per panel
    rewardBtn->interactable = false;
    TotalReward = Reward2 + 2 * Reward1 + Reward3;
    TotalText->text = std::to_string(TotalReward);
    // Only the mission's share is added, because start has already paid the full total. In the
    // example of 3500, the panel now shows 6100 and the save gains 2600.
    service<Preferences>().add(keys::coins, Reward1);
    MissionRewardText->text = std::to_string(2 * Reward1);
    rewardGrantedPopup->setActive(true);
    after(2.5s, &CompleteMissionAnimatedScore::HideRewardGranted);
}

void CompleteMissionAnimatedScore::HideRewardGranted() { rewardGrantedPopup->setActive(false); }

void CompleteMissionAnimatedScore::BacktoLevels() { world().loadSceneAsync(scenes::mainMenu); }

void FailedMission::start() {
    Reward1 = 300;
    // Kills as such earn nothing here: two head shots give 300 + 400 = 700.
    Reward3 = 200 * Gun::HeadshotCounter;
    TotalReward = Reward1 + Reward3;
    MissionRewardText->text = std::to_string(Reward1);
    HeadshotText->text = std::to_string(Reward3);
    TotalText->text = std::to_string(TotalReward);
    service<Preferences>().add(keys::coins, TotalReward);
    if (Object* row = MissionRewardText->object().parent()) row->setActive(true);
}

}  // namespace vx
