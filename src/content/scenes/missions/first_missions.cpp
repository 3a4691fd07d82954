#include "content/scenes/missions/missions.h"

namespace vx::missions {

void mission01(stage::Stage& stage);

std::span<const StagingRow> firstStagings() {
    static constexpr StagingRow rows[] = {{1, &mission01}};
    return rows;
}

}  // namespace vx::missions
