#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/base/seconds.h"
#include "platform/scene/service.h"

namespace vx {

class World;

/// A reminder to be shown by the system after a while, whether or not the game is running in front.
struct Reminder {
    std::string title;
    std::string text;
    Seconds delay{};
    std::string smallIcon;
    std::string largeIcon;
    std::string data;  ///< handed back if the player opens the game from it
};

/// The system's reminders.
class Notifier : public Service {
public:
    /// The desktop's own: it keeps the schedule and posts due reminders through the desktop's notifier.
    static std::unique_ptr<Notifier> local(World& world);

    virtual void initialise() {}
    virtual void send(Reminder reminder) = 0;
    /// The data of the reminder that the game was opened from, or empty.
    virtual std::string openedFrom() const = 0;
    virtual void cancelAll() = 0;
    /// Reminders sent and neither posted nor cancelled yet.
    virtual std::vector<Reminder> scheduled() const = 0;
};

/// Keeps reminders by the wall clock and posts each when it falls due, from a thread of its own, since the game's
/// frames stand still while it is in the background. Posting runs the desktop's `notify-send` as a program of its
/// own with fixed arguments, never through a shell; where there is none, the reminder is dropped.
class DesktopNotifier : public Notifier {
public:
    using Clock = std::chrono::steady_clock;
    using Post = std::function<void(const Reminder&)>;

    /// Posts through the desktop.
    DesktopNotifier();
    /// Posts through `post` instead, as a test does.
    explicit DesktopNotifier(Post post);
    ~DesktopNotifier() override;

    void send(Reminder reminder) override;
    std::string openedFrom() const override { return {}; }
    void cancelAll() override;
    std::vector<Reminder> scheduled() const override;

    /// Posts what is due at `now`; the thread calls it, and a test may too.
    void postDue(Clock::time_point now);

private:
    struct Entry {
        Clock::time_point due;
        Reminder reminder;
    };
    void watch();

    Post post_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;  ///< guarded by `mutex_`
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace vx
