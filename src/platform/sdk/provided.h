#pragma once

#include "platform/scene/world.h"

namespace vx {

/// The world's provider of an outside service: the one a test or the program provided, or else the interface's own
/// local provider, made on first use.
template <class Interface>
Interface& provided(World& world) {
    if (Interface* existing = world.findService<Interface>()) return *existing;
    return world.provide<Interface>(Interface::local(world));
}

}  // namespace vx
