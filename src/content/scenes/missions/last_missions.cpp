#include "content/scenes/missions/missions.h"

namespace vx::missions {

std::span<const StagingRow> lastStagings() { return {}; }

}  // namespace vx::missions
