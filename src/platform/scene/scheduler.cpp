/*
 * Runs delayed calls and coroutines on the frame clock. Calls sit in a map sorted by due time;
 * routines sit in a list, run to their first wait when started, and are resumed once that wait is
 * over. Both hold links to their owners, and a task whose owner is gone is skipped or dropped.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"

namespace vx {
namespace {
/// Sixty frames make a second, however the sum was rounded.
constexpr double tolerance = 1e-6;
}  // namespace

TaskId Scheduler::post(Component& owner, Seconds delay, Seconds interval, std::function<void()> work) {
    const TaskId id{++lastId_};
    const double due = time_.now() + std::max(delay.count(), 0.0);
    calls_.emplace(std::pair{due, id}, Call{owner, std::move(work), interval.count()});
    return id;
}

TaskId Scheduler::start(Component& owner, Routine routine) {
    // A refused routine is destroyed here without having run a step.
    if (!owner.object().activeInScene()) return TaskId::None;
    const TaskId id{++lastId_};
    resume(routines_.emplace_back(Running{id, owner, std::move(routine)}));
    return id;
}

void Scheduler::stop(TaskId task) {
    std::erase_if(calls_, [task](const auto& entry) { return entry.first.second == task; });
    for (Running& running : routines_) {
        // Only marked, because a routine may stop itself, and its frame cannot be destroyed while
        // it runs.
        if (running.id == task) running.owner = nullptr;
    }
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    for (Running& running : routines_) {
        if (running.owner.get() == &owner) running.owner = nullptr;
    }
}

void Scheduler::runDue() {
    runCalls();
    resumeWhere([this](const Running& running) {
        // A routine that has run in this frame waits at least until the next.
        if (running.waitingSince == time_.frame()) return false;
        switch (running.routine.waitingFor().what) {
            case Wait::For::GameTime: return !time_.stopped() && running.due <= time_.now() + tolerance;
            case Wait::For::RealTime: return running.due <= time_.realNow() + tolerance;
            case Wait::For::NextFrame: return true;
            case Wait::For::FrameEnd: break;
        }
        return false;
    });
}

void Scheduler::runFrameEnd() {
    resumeWhere([](const Running& running) { return running.routine.waitingFor().what == Wait::For::FrameEnd; });
}

void Scheduler::forgetOrphans() {
    std::erase_if(calls_, [](const auto& entry) { return !entry.second.owner; });
    std::erase_if(routines_, [](const Running& running) { return !running.owner; });
}

void Scheduler::runCalls() {
    const TaskId newest{lastId_};  // what is posted from here on waits for the next frame
    while (!calls_.empty() && !time_.stopped()) {
        const auto [due, id] = calls_.begin()->first;
        if (due > time_.now() + tolerance || id > newest) break;
        const Call call = std::move(calls_.extract(calls_.begin()).mapped());
        if (!call.owner) continue;
        // Put back before the work runs, so that the work can stop it. Counting from `due` avoids
        // drift: due at 1.000 and every 0.005 after, it runs four times when the clock reads
        // 1.016.
        if (call.interval > 0) calls_.emplace(std::pair{due + call.interval, id}, call);
        guarded(call.owner->name(), call.work);
    }
}

void Scheduler::resume(Running& running) {
    guarded(running.owner->name(), [&] { running.routine.resume(); });
    // An error ends the routine too, so it also arrives here as done.
    if (running.routine.done()) running.owner = nullptr;
    const Wait wait = running.routine.waitingFor();
    running.due = (wait.what == Wait::For::RealTime ? time_.realNow() : time_.now()) + wait.duration.count();
    running.waitingSince = time_.frame();
}

void Scheduler::resumeWhere(const std::function<bool(const Running&)>& ready) {
    auto running = routines_.begin();
    // The count is taken first, so routines started during the pass, which have already run to
    // their first wait, are left out.
    for (std::size_t left = routines_.size(); left > 0; --left, ++running) {
        if (running->owner && ready(*running)) resume(*running);
    }
    std::erase_if(routines_, [](const Running& each) { return !each.owner; });
}

}  // namespace vx
