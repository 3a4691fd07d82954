#pragma once

#include <functional>
#include <vector>

#include "platform/base/faults.h"
#include "platform/scene/ref.h"

namespace vx {

/// An event with listeners, called in the order in which they were connected. An error ends only its listener.
template <class... Args>
class Signal {
public:
    Signal& connect(std::function<void(Args...)> listener) {
        listeners_.push_back(std::move(listener));
        return *this;
    }

    /// Calls an operation of a component for as long as it exists: `connect(menu, &Menu::pick, 3)`.
    /// The operation receives the `bound` values if it can, and otherwise the event's own.
    template <class Target, class Operation, class... Bound>
    Signal& connect(Target& target, Operation operation, Bound... bound) {
        return connect([link = Ref<Target>(target), operation, bound...]([[maybe_unused]] Args... args) {
            if (!link) return;
            guarded(link->name(), [&] {
                if constexpr (std::is_invocable_v<Operation, Target&, Bound...>) {
                    std::invoke(operation, *link, bound...);
                } else {
                    std::invoke(operation, *link, args...);
                }
            });
        });
    }

    void clear() { listeners_.clear(); }

    void operator()(Args... args) const {
        // On a copy, since a listener may connect or clear.
        for (const auto& listener : std::vector(listeners_)) guarded("a listener", [&] { listener(args...); });
    }

private:
    std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace vx
