#pragma once

#include "platform/scene/world.h"

namespace vx {

/// The objects that outlive every scene: the services manager with its modules and the remote values, the
/// advertisements, the reminders, the statistics bridge and the log switch. Made once; later calls add nothing.
void addPersistentServices(World& world);

/// Scene 0: the persistent services, and the title splash with its filling bar, a tip and the version. It goes on
/// to "Menu Scene" by itself.
void buildSplashScene(World& world);

/// "Loading": a bar, hopping dots, changing tips and the version, on the way back to "Menu Scene".
void buildLoadingScene(World& world);

}  // namespace vx
