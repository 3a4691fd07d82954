#pragma once

#include <algorithm>
#include <vector>

namespace vx {

/// Something of which a world has one, and which outlives scenes: physics, input, the preferences.
/// The world calls these hooks at their places in the frame; see `World::service`.
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    virtual void beginFrame() {}   ///< input, and answers that have arrived
    virtual void physicsStep() {}  ///< after the components' own
    virtual void animate() {}      ///< before the components' own
    virtual void immediatePass() {}
    virtual void endFrame() {}  ///< after destruction, before a scene switch
    virtual void sceneLoaded() {}
    virtual void focusChanged(bool /*focused*/) {}  ///< after the components were told
    virtual void quitting() {}
};

/// The live components of one kind, in the order in which they came alive. Each enters and leaves by itself.
template <class T>
class Roster : public Service {
public:
    void enter(T& member) { members_.push_back(&member); }
    void leave(T& member) {
        const auto found = std::find(members_.rbegin(), members_.rend(), &member);
        if (found != members_.rend()) members_.erase(std::next(found).base());
    }
    const std::vector<T*>& members() const { return members_; }

private:
    std::vector<T*> members_;
};

}  // namespace vx
