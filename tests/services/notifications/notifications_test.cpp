/*
 * Checks which reminders are scheduled when the game loses focus and that they are withdrawn when
 * it returns. The notifier hands due reminders to a callback that collects them in `posted`. The
 * first launch date comes from the preferences, so each test stores it before launching.
 */
#include "services/notifications/notifications.h"

#include "platform/sdk/notifier.h"
#include "platform/storage/preferences.h"
#include "services/names/keys.h"
#include "support/world_test.h"

namespace vx {
namespace {

class NotificationsTest : public WorldTest {
protected:
    std::vector<Reminder> posted;
    DesktopNotifier& notifier = world.provide<Notifier>(
        std::make_unique<DesktopNotifier>([this](const Reminder& reminder) { posted.push_back(reminder); }));
    Notifications* reminders = nullptr;

    void launch(Notifications::NotificationInterval interval, std::vector<std::string> texts = {}) {
        world.build([&](World& w) {
            reminders = &w.create("Reminders").add<Notifications>();
            reminders->intervalType = interval;
            reminders->RandomNotifications = std::move(texts);
        });
        step();
    }
};

TEST_F(NotificationsTest, TheThreeDaySeriesCountsFromTheFirstLaunchAndSkipsDaysPast) {
    const auto now = std::chrono::system_clock::now();
    world.time().setDate(now);
    // Four days back, so the reminder for day 3 is past and the series of ten begins at day 6, two
    // days from now.
    world.service<Preferences>().set(keys::firstLaunchDate, Notifications::formatDate(now - std::chrono::hours(96)));
    launch(Notifications::NotificationInterval::ThreeDays);
    world.setFocus(false);
    const auto series = notifier.scheduled();
    ASSERT_EQ(series.size(), 9U);
    EXPECT_EQ(series.front().largeIcon, "notif_day3_6");
    EXPECT_EQ(series.back().largeIcon, "notif_day3_30");
    EXPECT_NEAR(series.front().delay.count(), 2 * 24 * 3600, 2);
    EXPECT_EQ(series.front().text, "Come back and Shoot!");

    world.setFocus(true);
    EXPECT_TRUE(notifier.scheduled().empty()) << "none left while the game is in front";
}

TEST_F(NotificationsTest, MinuteSeriesArePostedWhenDueAndAnUnreadableDateStartsAgain) {
    world.service<Preferences>().set(keys::firstLaunchDate, std::string("not a date"));
    // With a single text to choose from, the random pick is certain.
    launch(Notifications::NotificationInterval::FiveMinutes, {"Targets wait."});
    world.setFocus(false);
    const auto series = notifier.scheduled();
    ASSERT_EQ(series.size(), 10U);
    // Index 9 is the tenth reminder, and 10 times 5 minutes is 50.
    EXPECT_EQ(series[9].delay, std::chrono::minutes(50));
    EXPECT_EQ(series[9].largeIcon, "notif_min5_10");
    EXPECT_TRUE(Notifications::parseDate(world.service<Preferences>().getString(keys::firstLaunchDate)));

    // Eleven minutes on, the reminders of minutes 5 and 10 are due and the other eight stay
    // scheduled.
    notifier.postDue(DesktopNotifier::Clock::now() + std::chrono::minutes(11));
    ASSERT_EQ(posted.size(), 2U);
    EXPECT_EQ(posted[0].title, "Vexmoor Arena");
    EXPECT_EQ(posted[0].text, "Targets wait.");
    EXPECT_EQ(notifier.scheduled().size(), 8U);
}

}  // namespace
}  // namespace vx
