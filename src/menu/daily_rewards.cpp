/*
 * Runs the daily reward cycle and the panel that shows it. The save keeps the last claimed day and
 * its time as text; the cycle compares that time with its clock reading plus a debug offset and
 * settles which day is on offer. The panel listens to the cycle's two signals, paints its tiles
 * and buttons from the result, and has the cycle recomputed at each repaint. Clock first, then
 * debug offset, then check is the order the cycle relies on.
 */
#include "menu/daily_rewards.h"

#include <ctime>

#include "platform/storage/preferences.h"
#include "platform/ui/controls.h"
#include "platform/ui/graphics.h"
#include "platform/ui/layout.h"
#include "services/names/keys.h"

namespace vx {
namespace {

using std::chrono::duration_cast;
using std::chrono::hours;
using std::chrono::seconds;

// An unset reference is skipped, so parts of the panel may stay unassigned.
void show(const Ref<Object>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

// Counts the time in ticks of 100 nanoseconds: whole seconds go through the local calendar and the
// remainder becomes the seven digits. A time 1.25 s after the epoch is 12,500,000 ticks, hence
// second 1 and fraction 2500000.
std::string roundTripDate(Time::Date date) {
    const auto ticks =
        duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(date.time_since_epoch());
    const std::time_t whole = static_cast<std::time_t>(ticks.count() / 10'000'000);
    const auto fraction = ticks.count() % 10'000'000;
    std::tm local{};
    localtime_r(&whole, &local);
    // Minutes east of UTC. The sign is printed on its own, so both parts are made absolute: -210
    // gives -03:30.
    const long offset = local.tm_gmtoff / 60;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}{}{:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1,
                       local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, fraction, offset < 0 ? '-' : '+',
                       std::abs(offset) / 60, std::abs(offset) % 60);
}

// Takes back what roundTripDate() writes; text of another shape gives nullopt, which
// CheckRewards() treats as no claim.
std::optional<Time::Date> readRoundTripDate(std::string_view text) {
    std::tm parts{};
    char fraction[8] = {};
    char sign = 0;
    int offsetHours = 0, offsetMinutes = 0;
    char rest = 0;
    const std::string copy(text);
    // The last %c is there to fail: ten conversions mean that the text ended after the offset's
    // minutes, eleven that something followed. The fraction buffer holds seven digits and the
    // terminator.
    const int read = std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%7[0-9]%c%2d:%2d%c", &parts.tm_year,
                                 &parts.tm_mon, &parts.tm_mday, &parts.tm_hour, &parts.tm_min, &parts.tm_sec, fraction,
                                 &sign, &offsetHours, &offsetMinutes, &rest);
    if (read != 10 || (sign != '+' && sign != '-') || parts.tm_mon < 1 || parts.tm_mon > 12 || parts.tm_mday < 1 ||
        parts.tm_mday > 31 || parts.tm_hour > 23 || parts.tm_min > 59 || parts.tm_sec > 60 || offsetHours > 14 ||
        offsetMinutes > 59)
        return std::nullopt;
    // std::tm counts years from 1900 and months from 0.
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    // timegm reads the fields as UTC whatever the device's zone, so the text's own offset is
    // subtracted afterwards: 12:00 at +02:00 becomes 10:00 UTC. A claim therefore stays the same
    // instant when the player changes zone.
    const std::time_t asUtc = timegm(&parts);
    if (asUtc == -1) return std::nullopt;
    std::string digits(fraction);
    // Padding on the right keeps the value of a short fraction: "25" becomes 2500000 ticks, a
    // quarter of a second, and not 25 ticks.
    digits.resize(7, '0');
    const long offset = (sign == '-' ? -1 : 1) * (offsetHours * 3600L + offsetMinutes * 60L);
    return std::chrono::system_clock::from_time_t(asUtc - offset) +
           duration_cast<std::chrono::system_clock::duration>(
               std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>(std::stoll(digits)));
}

// The clock

Ref<DailyRewardsCore> DailyRewardsCore::_instance;

void DailyRewardsCore::created() {
    if (!isSingleton) return;
    // The early return matters: a duplicate must neither replace the registered instance nor be
    // made persistent.
    if (_instance && _instance.get() != this) {
        object().destroy();
        return;
    }
    _instance = this;
    object().makePersistent();
}

// Takes the first reading and lets TickTime() work, which does nothing until then.
void DailyRewardsCore::InitializeDate() {
    now = time().date();
    isInitialized = true;
}

void DailyRewardsCore::TickTime() {
    if (isInitialized) now = time().date();
}

void DailyRewardsCore::RefreshTime() { now = time().date(); }

// Hours are not wrapped into days: 90,061 seconds read 25:01:01.
std::string DailyRewardsCore::GetFormattedTime(seconds span) {
    const auto total = span.count();
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

// The cycle

void DailyRewards::start() {
    // Every later step reads `now`, so the clock comes first, even when an error is about to be
    // reported.
    InitializeDate();
    if (isErrorConnect) {
        onInitialize(true, errorMessage);
        return;
    }
    // Stored claim times include the debug offset, so it has to be back before the check;
    // otherwise a claim made under an advanced clock would seem to lie in the future.
    debugTime = hours(service<Preferences>().getInt(keys::debugTime));
    CheckRewards();
    onInitialize(false, "");
}

// Time may have passed while the application was in the background, so the clock is read anew
// before the check.
void DailyRewards::onFocus(bool focused) {
    if (!focused) return;
    RefreshTime();
    CheckRewards();
}

// Works out the offer from the save and the clock alone and writes nothing back, so it can be
// repeated at will. With day 3 claimed, 5 hours later nothing is on offer, 30 hours later day 4
// is, and 50 hours later the cycle is back at day 1.
void DailyRewards::CheckRewards() {
    const Preferences& preferences = service<Preferences>();
    lastReward = preferences.getInt(keys::lastReward);
    // An empty or unreadable time counts as no claim at all, and day 1 is offered.
    const auto stored = readRoundTripDate(preferences.getString(keys::lastRewardTime));
    if (!stored) {
        availableReward = 1;
        lastReward = 0;
        return;
    }
    lastRewardTime = *stored;
    // The cast drops the started hour: 23 h 59 min counts as 23 hours and so as no day passed.
    const auto elapsed = duration_cast<hours>(cycleNow() - lastRewardTime);
    log::info(" Last claim was {} hours ago.", elapsed.count());
    // A clock set back by a day or more counts as a day passed.
    const auto days = std::abs(elapsed.count()) / 24;
    if (days == 0) {
        availableReward = 0;
    } else if (days == 1) {
        // After the last day the cycle begins again; clearing lastReward also takes the claimed
        // marks off the tiles.
        if (lastReward >= std::ssize(rewards)) {
            availableReward = 1;
            lastReward = 0;
        } else {
            availableReward = lastReward + 1;
            log::info(" Player can claim prize {}", availableReward);
        }
    } else {
        lastReward = 0;
        availableReward = 1;
        log::info(" Prize reset ");
    }
}

// Grants the day on offer and records the claim. Listeners hear of it before anything is written;
// the day is copied first, so a listener that changes availableReward cannot alter what is
// granted.
void DailyRewards::ClaimPrize() {
    if (availableReward >= 1 && availableReward <= std::ssize(rewards)) {
        const int day = availableReward;
        onClaimPrize(day);
        Preferences& preferences = service<Preferences>();
        const Reward& reward = GetReward(day);
        if (reward.reward != 0) {
            preferences.add(keys::coins, reward.reward);
        } else {
            preferences.set(keys::ownsSlr, 1);
        }
        preferences.set(keys::lastReward, day);
        // The claim time carries the debug offset, which is stored beside it in whole hours, so
        // two steps of 58 minutes are kept as 1.
        preferences.set(keys::lastRewardTime, roundTripDate(cycleNow()));
        preferences.set(keys::debugTime, static_cast<int>(duration_cast<hours>(debugTime).count()));
        preferences.save();
    } else {
        log::error("Error! The player is trying to claim the same reward twice.");
    }
    // With the claim just stored, no day has passed, so this sets availableReward to 0 and a
    // second call is refused.
    CheckRewards();
}

// Counts down to 24 hours after the last claim, and is zero or negative once that has passed. A
// claim at 10:00 read at 16:00 leaves 18 hours.
seconds DailyRewards::GetTimeDifference() const {
    return duration_cast<seconds>(lastRewardTime + hours(24) - cycleNow());
}

// Clears the stored cycle only: rewards already granted stay, and the fields in memory are left to
// the caller.
void DailyRewards::Reset() {
    Preferences& preferences = service<Preferences>();
    preferences.set(keys::lastReward, 0);
    preferences.set(keys::lastRewardTime, std::string());
    preferences.set(keys::debugTime, 0);
}

// A tile

void DailyRewardUI::Initialize() {
    if (textDay) textDay->text = fmt::format("Day {}", day);
    if (textReward) {
        // A reward without an amount shows its unit alone, whatever showRewardName says.
        if (reward.reward < 1) {
            textReward->text = reward.unit;
        } else if (showRewardName) {
            textReward->text = fmt::format("{} {}", reward.reward, reward.unit);
        } else {
            textReward->text = std::to_string(reward.reward);
        }
    }
    if (imageReward && reward.sprite) imageReward->texture = reward.sprite;
}

void DailyRewardUI::Refresh() {
    const bool lit = state != RewardState::UNCLAIMED_UNAVAILABLE;
    if (imageRewardBackground) imageRewardBackground->color = lit ? colorClaim : colorUnclaimed;
    if (claimedMark) claimedMark->setActive(state == RewardState::CLAIMED);
}

// The panel

void DailyRewardsInterface::created() {
    if (!dailyRewards) dailyRewards = object().find<DailyRewards>();
    if (canvas) canvas->setActive(false);
    // The flag keeps a repeated call from connecting twice, which would run each handler twice.
    if (dailyRewards && !subscribed_) {
        dailyRewards->onInitialize.connect(*this, &DailyRewardsInterface::OnInitialize);
        dailyRewards->onClaimPrize.connect(*this, &DailyRewardsInterface::OnClaimPrize);
        subscribed_ = true;
    }
}

void DailyRewardsInterface::start() {
    const auto& rewards = dailyRewards->rewards;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const bool small = i < 6;
        // Small tiles go two to a container: index 3, day 4, lands on the right of image[1]. From
        // index 6 on, tiles go to the group.
        Object* parent = small ? (i / 2 < image.size() ? image[i / 2].get() : nullptr) : dailyRewardsGroup.get();
        const Template& recipe = small ? dailyRewardPrefab : dailyRewardPrefabLarge;
        if (!parent || !recipe) continue;
        Object& tile = world().instantiate(recipe);
        tile.setParent(parent);
        tile.setLocalScale({1, 1, 1});
        if (const Ref<RectTransform> rect = tile.find<RectTransform>()) {
            // Two small tiles to a container, side by side, so that the days read in rows; a large one fills the
            // group, which is made its size.
            rect->place({small && i % 2 != 0 ? 1.0f : 0.0f, 0.5f}, {0, 0}, rect->size);
        }
        DailyRewardUI& ui = *tile.findInChildren<DailyRewardUI>();
        ui.day = static_cast<int>(i) + 1;
        ui.reward = rewards[i];
        // The template's own background colour is kept before Refresh() can paint over it, as it
        // is the colour of a tile not on offer.
        if (ui.imageRewardBackground) ui.colorUnclaimed = ui.imageRewardBackground->color;
        ui.Initialize();
        dailyRewardsUI.emplace_back(ui);
    }
    show(panelDebug, isDebug);
    if (buttonClose) buttonClose->object().setActive(false);
    if (buttonClaim) buttonClaim->onClick.connect(*this, &DailyRewardsInterface::Claim);
    if (buttonClose) buttonClose->onClick.connect(*this, &DailyRewardsInterface::Close);
    if (buttonCloseWindow) buttonCloseWindow->onClick.connect(*this, &DailyRewardsInterface::Close);
    if (buttonCloseReward) buttonCloseReward->onClick.connect(*this, &DailyRewardsInterface::CloseReward);
    if (isDebug) {
        if (buttonAdvanceDay) buttonAdvanceDay->onClick.connect([this] { advance(hours(24)); });
        if (buttonAdvanceHour) buttonAdvanceHour->onClick.connect([this] { advance(hours(1)); });
        if (buttonAdvanceMinutes) buttonAdvanceMinutes->onClick.connect([this] { advance(std::chrono::minutes(58)); });
        if (buttonReset)
            buttonReset->onClick.connect([this] {
                dailyRewards->Reset();
                dailyRewards->debugTime = seconds(0);
                // CheckRewards() returns before it assigns this field when no claim is stored, so
                // it is cleared here; otherwise the countdown would still run from the old claim.
                dailyRewards->lastRewardTime = Time::Date{};
                readyToClaim = false;
                UpdateUI();
            });
        if (buttonReloadScene) buttonReloadScene->onClick.connect([this] { world().loadScene(world().sceneName()); });
    }
    UpdateUI();
}

// Moves the cycle's offset, not the clock. A full day added right after a claim puts the next day
// on offer.
void DailyRewardsInterface::advance(seconds by) {
    dailyRewards->debugTime += by;
    UpdateUI();
}

void DailyRewardsInterface::frame() {
    dailyRewards->TickTime();
    if (readyToClaim) return;
    const seconds left = dailyRewards->GetTimeDifference();
    if (left > seconds(0)) {
        if (textTimeDue)
            textTimeDue->text =
                fmt::format("Come back in {} for your next reward", DailyRewardsCore::GetFormattedTime(left));
    } else {
        // The remaining time is cut to whole seconds, so this can run a fraction of a second
        // early, when CheckRewards() still counts 23 hours. UpdateUI() then sets the flag back to
        // false and the next frame tries again.
        readyToClaim = true;
        UpdateUI();
    }
}

// Recomputes the cycle, then gives each tile its state. With lastReward 3 and day 4 on offer, days
// 1 to 3 are claimed, 4 is lit and later ones are dim. Claiming counts as available only if a tile
// for that day was built.
void DailyRewardsInterface::UpdateUI() {
    dailyRewards->CheckRewards();
    bool available = false;
    for (const Ref<DailyRewardUI>& tile : dailyRewardsUI) {
        if (!tile) continue;
        if (tile->day == dailyRewards->availableReward) {
            tile->state = DailyRewardUI::RewardState::UNCLAIMED_AVAILABLE;
            available = true;
        } else if (tile->day <= dailyRewards->lastReward) {
            tile->state = DailyRewardUI::RewardState::CLAIMED;
        } else {
            tile->state = DailyRewardUI::RewardState::UNCLAIMED_UNAVAILABLE;
        }
        tile->Refresh();
    }
    // Exactly one of the two buttons shows: the panel offers closing only when nothing is left to
    // claim.
    if (buttonClaim) buttonClaim->object().setActive(available);
    if (buttonClose) buttonClose->object().setActive(!available);
    if (available && textTimeDue) textTimeDue->text = "You can claim your reward!";
    readyToClaim = available;
}

// Opens the panel by itself only if a day is on offer and the stored flag is 2; on an error the
// canvas stays hidden, as created() left it.
void DailyRewardsInterface::OnInitialize(bool error, const std::string& /*message*/) {
    if (error) return;
    UpdateUI();
    const bool greet =
        dailyRewards->availableReward >= 1 && service<Preferences>().getInt(keys::dailyRewardCanvas) == 2;
    show(canvas, greet);
}

void DailyRewardsInterface::Claim() {
    service<Preferences>().set(keys::dailyRewardPanel, 0);
    // This emits onClaimPrize, so the popup is already filled when the tiles are repainted below.
    dailyRewards->ClaimPrize();
    readyToClaim = false;
    UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int day) {
    show(panelReward, true);
    const Reward& reward = dailyRewards->GetReward(day);
    if (imageReward && reward.sprite) imageReward->texture = reward.sprite;
    if (textReward)
        textReward->text = reward.reward >= 1 ? fmt::format("You got {} {}!", reward.reward, reward.unit)
                                              : fmt::format("You got {}!", reward.unit);
}

// keepOpen decides whether the panel stays open once the popup has gone.
void DailyRewardsInterface::CloseReward() {
    show(panelReward, false);
    show(canvas, dailyRewards->keepOpen);
}

void DailyRewardsInterface::Close() { show(canvas, false); }

}  // namespace vx
