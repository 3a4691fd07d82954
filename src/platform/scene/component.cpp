/*
 * Passes timed work to the world's scheduler and turns changes of activity into handler calls.
 * `refresh` compares the wanted state with `live_`, so repeated calls without a change do nothing.
 */
#include "platform/scene/component.h"

namespace vx {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

TaskId Component::after(Seconds delay, std::function<void()> step) {
    return world().scheduler().post(*this, delay, 0s, std::move(step));
}

TaskId Component::run(Routine routine) {
    hasRoutines_ = true;
    return world().scheduler().start(*this, std::move(routine));
}

void Component::stop(TaskId task) { world().scheduler().stop(task); }

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) world().scheduler().stopRoutinesOf(*this);
}

void Component::refresh() {
    if (!built_) return;
    if (!created_ && object_->activeInScene()) {
        created_ = true;
        guard([this] { created(); });
    }
    if (!object_->activeInScene()) stopRoutines();

    // Worked out after `created`, which may itself have changed `enabled_`.
    const bool live = enabled_ && object_->activeInScene();
    if (live == live_) return;
    // Stored before the handler runs, so that a handler calling `setEnabled` re-enters `refresh`
    // with the current state.
    live_ = live;
    if (live && !started_) world().starting_.emplace_back(this);
    guard([this, live] { live ? onEnabled() : onDisabled(); });
}

}  // namespace vx
