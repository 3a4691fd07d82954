#include "content/scenes/missions/missions.h"

#include "content/scenes/mission/stage.h"

namespace vx::missions {
namespace {

Staging stagingOf(int number) {
    for (const auto rows : {firstStagings(), middleStagings(), lastStagings()}) {
        for (const StagingRow& row : rows) {
            if (row.number == number) return row.staging;
        }
    }
    return nullptr;
}

}  // namespace

Template stagedMission(int number) {
    number = std::clamp(number, 1, 37);
    // A mission not yet staged plays the first one's scene, so that every entry of the list can be played.
    Staging staging = stagingOf(number);
    if (!staging) staging = stagingOf(1);
    return {fmt::format("Level_{}", number), [staging](Object& root) {
                stage::Stage stage(root);
                staging(stage);
            }};
}

}  // namespace vx::missions
