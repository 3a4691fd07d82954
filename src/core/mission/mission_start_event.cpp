/*
 * Reports the start of the mission being played to the engine's analytics, numbered from 1 instead
 * of 0.
 */
#include "core/mission/mission_start_event.h"

#include "core/mission/stored_index.h"
#include "platform/sdk/engine_analytics.h"

namespace vx {

void AnalyticScript::start() {
    const int mission = missionIndex(service<Preferences>()) + 1;
    service<EngineAnalytics>().customEvent(fmt::format("Level_{}_Start", mission), "Level ", mission);
}

}  // namespace vx
