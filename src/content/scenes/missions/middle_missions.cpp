#include "content/scenes/missions/missions.h"

namespace vx::missions {

std::span<const StagingRow> middleStagings() { return {}; }

}  // namespace vx::missions
