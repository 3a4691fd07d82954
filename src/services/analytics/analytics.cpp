/*
 * Forwards an event through the manager's instance to its analytics module, testing both
 * references because either may be unset.
 */
#include "services/analytics/analytics.h"

#include "services/analytics/services_manager.h"

namespace vx::analytics {

void LogEvent(std::string_view name) {
    const Ref<QIRO_FirebaseManager> manager = QIRO_FirebaseManager::Instance;
    if (manager && manager->analyticsModule) manager->analyticsModule->LogEvent(name);
}

}  // namespace vx::analytics
