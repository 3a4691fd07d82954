#include <gtest/gtest.h>
#include <sys/resource.h>

#include "content/art/sounds/sounds.h"

namespace vx::sounds {
namespace {

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
}

// The theme is made a block at a time into the loop it becomes. Made whole, its parts, echo and room held some thirty
// megabytes at once as the menu opened, which is what pushed the game past its memory budget.
TEST(Theme, IsComposedInLittleMoreThanTheLoopItBecomes) {
    const double before = peakMebibytes();
    const Sound theme = menuTheme();
    const double loopMebibytes = theme.length() * (sizeof(float) + sizeof(std::int16_t)) / 1048576.0;
    EXPECT_LT(peakMebibytes() - before, loopMebibytes + 4) << "the float loop and its 16-bit copy, and a few blocks";
}

}  // namespace
}  // namespace vx::sounds
