/*
 * Holds the table for missions 26 to 37, each row joining a mission's number to the function that
 * stages it.
 */
#include "content/scenes/missions/missions.h"

namespace vx::missions {

// A new mission needs both a declaration here and a row below; the declaration alone puts nothing
// in the table.
void mission26(stage::Stage& stage);
void mission27(stage::Stage& stage);
void mission28(stage::Stage& stage);
void mission29(stage::Stage& stage);
void mission30(stage::Stage& stage);
void mission31(stage::Stage& stage);
void mission32(stage::Stage& stage);
void mission33(stage::Stage& stage);
void mission34(stage::Stage& stage);
void mission35(stage::Stage& stage);
void mission36(stage::Stage& stage);
void mission37(stage::Stage& stage);

std::span<const StagingRow> lastStagings() {
    // The rows must outlive the call, as the span does not own them.
    static constexpr StagingRow rows[] = {
        {26, &mission26}, {27, &mission27}, {28, &mission28}, {29, &mission29}, {30, &mission30}, {31, &mission31},
        {32, &mission32}, {33, &mission33}, {34, &mission34}, {35, &mission35}, {36, &mission36}, {37, &mission37},
    };
    return rows;
}

}  // namespace vx::missions
