#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/graphics.h"

namespace vx {

/// Schedules a series of reminders whenever the game goes to the background, and cancels them all when it comes
/// back, so that they only ever reach a player who is away. The day-based series count from the first launch.
class Notifications : public Component {
public:
    enum class NotificationInterval { OneMinute = 0, FiveMinutes = 1, OneDay = 2, ThreeDays = 3 };

    Ref<Text> OpenText;  ///< shows what the game was opened from
    std::vector<std::string> RandomNotifications;
    int totalNotifications = 10;
    std::string gameName = "Vexmoor Arena";
    NotificationInterval intervalType = NotificationInterval::ThreeDays;

    void ScheduleNotifications();
    std::string GetRandomNotification();

    /// The first launch's date as the save keeps it, and back; none if the text is not a date.
    static std::string formatDate(Time::Date date);
    static std::optional<Time::Date> parseDate(const std::string& text);

private:
    void start() override;
    void onFocus(bool focused) override;
};

}  // namespace vx
