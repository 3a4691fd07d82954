#include "platform/sdk/notifier.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Reminders keep coming while the notifier's own thread sleeps towards the earliest one: each must be kept, and the
// one that falls due must be posted by that thread, however far the list has grown under it.
TEST(DesktopNotifierTest, RemindersSentWhileItWaitsAreKeptAndTheDueOnePosts) {
    std::atomic<int> posted = 0;
    DesktopNotifier notifier([&posted](const Reminder&) { ++posted; });
    notifier.send({.title = "later", .delay = Seconds{3600}});
    std::this_thread::sleep_for(std::chrono::milliseconds(20));  // the thread is now waiting for that one
    for (int i = 0; i < 64; ++i) notifier.send({.title = "later", .delay = Seconds{3600 + i}});
    notifier.send({.title = "now", .delay = Seconds{0.01}});

    for (int tries = 0; posted == 0 && tries < 200; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(notifier.scheduled().size(), 65U);
}

}  // namespace
}  // namespace vx
