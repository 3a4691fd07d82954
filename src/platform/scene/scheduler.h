#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"

namespace vx {

class Component;

/// Names one delayed call, repeating call or routine, so that it can be stopped.
enum class TaskId : std::uint64_t { None };

/// Keeps the delayed calls and the routines of all components, and runs them when they are due.
class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}

    /// With a positive `interval` the call repeats.
    TaskId post(Component& owner, Seconds delay, Seconds interval, std::function<void()> work);
    TaskId start(Component& owner, Routine routine);
    void stop(TaskId task);
    void stopRoutinesOf(const Component& owner);

    void runDue();
    void runFrameEnd();
    /// Frees the tasks whose owners are gone.
    void forgetOrphans();

private:
    struct Call {
        Ref<Component> owner;
        std::function<void()> work;
        double interval;
    };
    struct Running {
        TaskId id;
        Ref<Component> owner;  ///< absent once stopped
        Routine routine;
        double due = 0;
        std::int64_t waitingSince = 0;  ///< frame
    };

    void runCalls();
    void resume(Running& running);
    void resumeWhere(const std::function<bool(const Running&)>& ready);

    const Time& time_;
    std::map<std::pair<double, TaskId>, Call> calls_;  ///< by due time, then posting order
    std::list<Running> routines_;
    std::uint64_t lastId_ = 0;
};

}  // namespace vx
