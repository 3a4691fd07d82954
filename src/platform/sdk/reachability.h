#pragma once

#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace vx {

/// Whether the network can be reached. A desktop counts as online, unless the settings say offline; asking costs
/// nothing, so callers ask at the moment they need to know.
class Reachability : public Service {
public:
    explicit Reachability(World& world) : settings_(world.service<Settings>()) {}

    bool online() const { return !settings_.offline; }

private:
    const Settings& settings_;
};

}  // namespace vx
