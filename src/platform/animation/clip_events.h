#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/signal.h"

namespace vx {

/// The handlers that the events of the clips played on one object call by name. An event with no handler does nothing.
///
///     animator.events.on("Step", *this, &Footsteps::Step);
class ClipEvents {
public:
    /// Calls `handler` on `target` at every event called `name`, for as long as `target` exists.
    template <class Target, class Handler>
    void on(std::string_view name, Target& target, Handler handler) {
        signals_[std::string(name)].connect(target, handler);
    }
    void on(std::string_view name, std::function<void()> handler) {
        signals_[std::string(name)].connect(std::move(handler));
    }

    void raise(const std::string& name) const {
        if (const auto found = signals_.find(name); found != signals_.end()) found->second();
    }

private:
    std::map<std::string, Signal<>, std::less<>> signals_;
};

}  // namespace vx
