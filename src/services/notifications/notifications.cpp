/*
 * Queues reminders when the game loses focus and clears them when it regains it. `start` stores
 * the first launch's date as text; each loss of focus reads it back to place the day-based
 * reminders, while the minute-based ones count from that moment. A date that cannot be read is
 * replaced by the current one.
 */
#include "services/notifications/notifications.h"

#include <ctime>

#include "platform/sdk/notifier.h"
#include "platform/sdk/provided.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"

namespace vx {
namespace {

constexpr auto day = std::chrono::hours(24);
constexpr const char* dateLayout = "%Y-%m-%d %H:%M:%S";

}  // namespace

// Local time, to the whole second. A four-digit year gives 19 characters, which fit the buffer
// with their terminator.
std::string Notifications::formatDate(Time::Date date) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, dateLayout, &local);
    return text;
}

std::optional<Time::Date> Notifications::parseDate(const std::string& text) {
    std::tm local{};
    const char* end = strptime(text.c_str(), dateLayout, &local);
    if (!end || *end != '\0') return std::nullopt;
    // Lets `mktime` work out whether summer time held on that date; the zero left by `local{}`
    // would claim standard time and shift summer dates by an hour.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == -1) return std::nullopt;
    return std::chrono::system_clock::from_time_t(seconds);
}

void Notifications::start() {
    provided<Notifier>(world()).initialise();
    Preferences& preferences = service<Preferences>();
    if (!preferences.has(keys::firstLaunchDate)) {
        preferences.set(keys::firstLaunchDate, formatDate(time().date()));
        preferences.save();
    }
}

void Notifications::onFocus(bool focused) {
    Notifier& notifier = provided<Notifier>(world());
    if (focused) {
        if (OpenText) OpenText->text = notifier.openedFrom();
        notifier.cancelAll();
    } else {
        ScheduleNotifications();
    }
}

void Notifications::ScheduleNotifications() {
    Preferences& preferences = service<Preferences>();
    const Time::Date now = time().date();
    std::optional<Time::Date> firstLaunch = parseDate(preferences.getString(keys::firstLaunchDate));
    if (!firstLaunch) {
        preferences.set(keys::firstLaunchDate, formatDate(now));
        preferences.save();
        firstLaunch = now;
    }
    Notifier& notifier = provided<Notifier>(world());
    for (int i = 1; i <= totalNotifications; ++i) {
        Seconds delay{};
        std::string tag;
        switch (intervalType) {
            case NotificationInterval::OneMinute:
                delay = std::chrono::minutes(i);
                tag = fmt::format("min1_{}", i);
                break;
            case NotificationInterval::FiveMinutes:
                delay = std::chrono::minutes(5 * i);
                tag = fmt::format("min5_{}", i);
                break;
            case NotificationInterval::OneDay:
                delay = *firstLaunch + i * day - now;
                tag = fmt::format("day1_{}", i);
                break;
            case NotificationInterval::ThreeDays:
                // Seven days after the first launch, entries 1 and 2 come to 3 - 7 and 6 - 7 days
                // and are dropped below, while entry 3 is sent 9 - 7 = 2 days ahead.
                delay = *firstLaunch + 3 * i * day - now;
                // Counts days, so entry 3 ends up with the icon `notif_day3_9`; the five-minute
                // tag carries the plain entry number instead.
                tag = fmt::format("day3_{}", 3 * i);
                break;
        }
        if (delay <= Seconds::zero()) continue;  // a day already past
        notifier.send({.title = gameName,
                       .text = GetRandomNotification(),
                       .delay = delay,
                       .smallIcon = "icon_0",
                       .largeIcon = "notif_" + tag,
                       .data = ""});
    }
}

std::string Notifications::GetRandomNotification() {
    // Texts are drawn separately for each reminder, so one can come up twice in a series.
    if (RandomNotifications.empty()) return "Come back and Shoot!";
    return RandomNotifications[static_cast<std::size_t>(random().below(static_cast<int>(RandomNotifications.size())))];
}

}  // namespace vx
