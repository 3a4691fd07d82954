#pragma once

#include <string_view>

namespace vx::analytics {

/// Sends an event without parameters through the services manager's analytics module. Safe at any time: before the
/// services have started, the event is dropped.
void LogEvent(std::string_view name);

}  // namespace vx::analytics
