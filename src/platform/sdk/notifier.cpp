/*
 * Keeps a list of reminders with their due times and posts each from a background thread. `send`
 * adds an entry and wakes the thread, which sleeps until the earliest due time and then lets
 * `postDue` take out and post what has fallen due. The list and the stop flag are shared under one
 * mutex. Reminders still waiting when the notifier is destroyed are not posted.
 */
#include "platform/sdk/notifier.h"

#include <algorithm>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/log.h"

extern char** environ;

namespace vx {
namespace {

/// Runs `notify-send TITLE TEXT`, found on the program path. The texts are single arguments, so nothing in them is
/// ever read as a command.
void postToDesktop(const Reminder& reminder) {
    std::string program = "notify-send";
    std::string appName = "--app-name=Vexmoor Arena";
    std::string title = reminder.title;
    std::string text = reminder.text;
    // The argument list takes writable, null-terminated strings and must itself end in null, hence
    // the local copies, which have to live until the spawn returns.
    std::vector<char*> arguments = {program.data(), appName.data(), title.data(), text.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        static bool told = false;
        if (!std::exchange(told, true)) log::warning("this desktop has no notifier, so reminders are not shown");
        return;
    }
    int status = 0;
    // Collects the finished child, which would otherwise linger as a zombie; the calling thread is
    // held up until the program ends.
    waitpid(child, &status, 0);
}

}  // namespace

std::unique_ptr<Notifier> Notifier::local(World& /*world*/) { return std::make_unique<DesktopNotifier>(); }

DesktopNotifier::DesktopNotifier() : DesktopNotifier(postToDesktop) {}

// The thread starts during construction. `thread_` is the last member declared, so all that
// `watch` uses exists by then.
DesktopNotifier::DesktopNotifier(Post post) : post_(std::move(post)), thread_([this] { watch(); }) {}

DesktopNotifier::~DesktopNotifier() {
    {
        // Set under the lock, so the change cannot fall between the thread's test of the flag and
        // its wait, where the wake-up would be lost.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DesktopNotifier::send(Reminder reminder) {
    {
        const std::lock_guard lock(mutex_);
        const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(reminder.delay);
        entries_.push_back({due, std::move(reminder)});
    }
    changed_.notify_all();
}

void DesktopNotifier::cancelAll() {
    // The thread need not be woken: at the old due time it finds nothing to post and waits afresh.
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

std::vector<Reminder> DesktopNotifier::scheduled() const {
    const std::lock_guard lock(mutex_);
    std::vector<Reminder> reminders;
    for (const Entry& entry : entries_) reminders.push_back(entry.reminder);
    return reminders;
}

void DesktopNotifier::postDue(Clock::time_point now) {
    std::vector<Reminder> due;
    {
        const std::lock_guard lock(mutex_);
        for (auto entry = entries_.begin(); entry != entries_.end();) {
            if (entry->due <= now) {
                due.push_back(std::move(entry->reminder));
                entry = entries_.erase(entry);
            } else {
                ++entry;
            }
        }
    }
    // Posted with the lock released, so a slow post does not hold up `send` or `cancelAll`.
    for (const Reminder& reminder : due) post_(reminder);
}

void DesktopNotifier::watch() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto next = std::min_element(entries_.begin(), entries_.end(),
                                           [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (next == entries_.end()) {
            changed_.wait(lock);
            continue;
        }
        // A copy: while the lock is let go, a send may grow the list and move the entry.
        const Clock::time_point due = next->due;
        // A wake-up before the due time only goes round the loop, which picks the earliest entry
        // again: a new one may be due sooner.
        if (changed_.wait_until(lock, due) == std::cv_status::timeout) {
            // `postDue` takes the same mutex, which a thread must not lock twice.
            lock.unlock();
            postDue(Clock::now());
            lock.lock();
        }
    }
}

}  // namespace vx
