#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/signal.h"

namespace vx {

class Button;
class ImageView;
class Text;

/// One day's reward: coins, or with no amount the SLR rifle.
struct Reward {
    std::string unit;  ///< its name, as "Coins"
    int reward = 0;    ///< 0 grants the SLR
    TexturePtr sprite;
};

/// Keeps the wall clock for the daily cycle. With `isSingleton` the object outlives scene loads and a later copy
/// destroys itself; the menu clears it, so that every visit to the menu starts a fresh cycle.
class DailyRewardsCore : public Component {
public:
    static Ref<DailyRewardsCore> _instance;

    bool isSingleton = true;
    std::string errorMessage;
    bool isErrorConnect = false;
    Time::Date now;
    bool isInitialized = false;
    Signal<bool, std::string> onInitialize;

    void InitializeDate();
    void TickTime();
    void RefreshTime();
    /// "hh:mm:ss" of a span, counted in whole seconds.
    static std::string GetFormattedTime(std::chrono::seconds span);

protected:
    void created() override;
};

/// The day cycle: which day can be claimed, claiming it, and what is kept of it in the save.
class DailyRewards : public DailyRewardsCore {
public:
    std::vector<Reward> rewards;  ///< day d at d - 1
    Time::Date lastRewardTime;
    int availableReward = 0;  ///< the day that can be claimed now; 0 for none
    int lastReward = 0;
    bool keepOpen = true;
    Signal<int> onClaimPrize;
    std::chrono::seconds debugTime{0};

    void CheckRewards();
    void ClaimPrize();
    const Reward& GetReward(int day) const { return rewards.at(static_cast<std::size_t>(day - 1)); }
    std::chrono::seconds GetTimeDifference() const;
    void Reset();

private:
    void start() override;
    void onFocus(bool focused) override;
    Time::Date cycleNow() const { return now + debugTime; }
};

/// One day's tile on the panel.
class DailyRewardUI : public Component {
public:
    enum class RewardState : std::uint8_t { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };

    bool showRewardName = true;
    Ref<Text> textDay, textReward;
    Ref<ImageView> imageRewardBackground, imageReward;
    Ref<Object> claimedMark;  ///< shown on a day already claimed, so that it reads apart from the day on offer
    Color colorClaim = rgb(0xffb020);
    Color colorUnclaimed;
    int day = 0;
    Reward reward;
    RewardState state = RewardState::UNCLAIMED_UNAVAILABLE;

    void Initialize();
    void Refresh();
};

/// The daily reward panel: its tiles, the claim and close buttons, the "you got" popup and the countdown.
class DailyRewardsInterface : public Component {
public:
    Ref<Object> canvas;
    /// The tiles of days 1 to 6 and of the days after; each build adds a `DailyRewardUI` under its root.
    Template dailyRewardPrefab, dailyRewardPrefabLarge;
    bool isDebug = false;
    Ref<Object> panelDebug;
    Ref<Button> buttonAdvanceDay, buttonAdvanceHour, buttonAdvanceMinutes, buttonReset, buttonReloadScene;
    Ref<Object> panelReward;
    Ref<Text> textReward;
    Ref<Button> buttonCloseReward;
    Ref<ImageView> imageReward;
    Ref<Button> buttonClaim, buttonClose, buttonCloseWindow;
    Ref<Text> textTimeDue;
    Ref<Object> dailyRewardsGroup;
    std::vector<Ref<Object>> image;  ///< the three rows of days 1 and 2, 3 and 4, 5 and 6
    bool readyToClaim = false;
    std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
    Ref<DailyRewards> dailyRewards;

    void OnClaimPrize(int day);
    void OnInitialize(bool error, const std::string& message);
    void UpdateUI();
    void Claim();
    void CloseReward();
    void Close();

private:
    void created() override;
    void start() override;
    void frame() override;
    void advance(std::chrono::seconds by);

    bool subscribed_ = false;
};

/// The claim time as the save keeps it: ISO 8601 with seven fraction digits and the local offset.
std::string roundTripDate(Time::Date date);
std::optional<Time::Date> readRoundTripDate(std::string_view text);

}  // namespace vx
