/*
 * Pairs the numbers 14 to 25 with the functions that stage those missions. Each row points to a
 * wrapper instantiated for one mission, which runs its staging and then the finishing step they
 * all share.
 */
#include "content/scenes/mission/stage.h"
#include "content/scenes/missions/middle_cast.h"
#include "content/scenes/missions/missions.h"

namespace vx::missions {

void mission14(stage::Stage& stage);
void mission15(stage::Stage& stage);
void mission16(stage::Stage& stage);
void mission17(stage::Stage& stage);
void mission18(stage::Stage& stage);
void mission19(stage::Stage& stage);
void mission20(stage::Stage& stage);
void mission21(stage::Stage& stage);
void mission22(stage::Stage& stage);
void mission23(stage::Stage& stage);
void mission24(stage::Stage& stage);
void mission25(stage::Stage& stage);

namespace {

/// The mission as staged, and everyone who walks to the end of a path then stands there.
template <Staging staging>
void settled(stage::Stage& stage) {
    staging(stage);
    // Comes after the staging because it works on the path followers already under the mission's
    // "Paths Run".
    extras::standAtPathEnds(stage);
}

}  // namespace

std::span<const StagingRow> middleStagings() {
    // Static, since the returned span only points at the rows and must outlive this call.
    static constexpr StagingRow rows[] = {
        {14, &settled<&mission14>}, {15, &settled<&mission15>}, {16, &settled<&mission16>}, {17, &settled<&mission17>},
        {18, &settled<&mission18>}, {19, &settled<&mission19>}, {20, &settled<&mission20>}, {21, &settled<&mission21>},
        {22, &settled<&mission22>}, {23, &settled<&mission23>}, {24, &settled<&mission24>}, {25, &settled<&mission25>},
    };
    return rows;
}

}  // namespace vx::missions
