#include "services/analytics/analytics.h"

namespace vx::analytics {

// The services manager and its module come with the start-up services; until then every event is dropped.
void LogEvent(std::string_view /*name*/) {}

}  // namespace vx::analytics
