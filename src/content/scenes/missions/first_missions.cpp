/*
 * Pairs the mission numbers 1 to 13 with their staging functions and hands the table out as a
 * read-only span.
 */
#include "content/scenes/missions/missions.h"

namespace vx::missions {

// Namespace and parameters must match the definition, since a different overload would compile
// here and fail only at link time.
void mission01(stage::Stage& stage);
void mission02(stage::Stage& stage);
void mission03(stage::Stage& stage);
void mission04(stage::Stage& stage);
void mission05(stage::Stage& stage);
void mission06(stage::Stage& stage);
void mission07(stage::Stage& stage);
void mission08(stage::Stage& stage);
void mission09(stage::Stage& stage);
void mission10(stage::Stage& stage);
void mission11(stage::Stage& stage);
void mission12(stage::Stage& stage);
void mission13(stage::Stage& stage);

std::span<const StagingRow> firstStagings() {
    // Static storage is needed because the returned span merely points at the rows.
    static constexpr StagingRow rows[] = {
        {1, &mission01},  {2, &mission02},  {3, &mission03},  {4, &mission04}, {5, &mission05},
        {6, &mission06},  {7, &mission07},  {8, &mission08},  {9, &mission09}, {10, &mission10},
        {11, &mission11}, {12, &mission12}, {13, &mission13},
    };
    return rows;
}

}  // namespace vx::missions
