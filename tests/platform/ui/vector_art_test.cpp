/*
 * Draws simple shapes into small images and checks the alpha left behind: summed over the image it
 * measures the area painted, soft edges included, while single pixels show holes and erasing.
 */
#include "platform/ui/vector_art.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

float alphaSum(const Image& image) {
    float sum = 0;
    // Alpha is every fourth value from index 3 on, so two full pixels and one at 51 sum to 2.2.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) sum += static_cast<float>(image.pixels[i]) / 255.0f;
    return sum;
}

TEST(VectorImage, FillsCoverTheirAreaWithSmoothEdges) {
    VectorImage disc(64, 64);
    disc.fill(Path().circle({32, 32}, 20), rgb(0xffffff));
    EXPECT_NEAR(alphaSum(disc.image()), pi * 20 * 20, 12);
    int partial = 0;  // pixels that the edge passes through, neither empty nor full
    for (std::size_t i = 3; i < disc.image().pixels.size(); i += 4) {
        partial += disc.image().pixels[i] > 20 && disc.image().pixels[i] < 235 ? 1 : 0;
    }
    EXPECT_GT(partial, 60) << "about one pixel of soft edge all round";
    EXPECT_LT(partial, 2 * pi * 20 * 1.5f);
}

TEST(VectorImage, AReversedPieceCutsAHoleAndEraseClears) {
    VectorImage ring(64, 64);
    Path path;
    path.polygon({{8, 8}, {56, 8}, {56, 56}, {8, 56}});
    path.polygon({{20, 20}, {20, 44}, {44, 44}, {44, 20}});  // the other way round
    ring.fill(path, rgb(0xff0000));
    EXPECT_EQ(ring.image().at(32, 32)[3], 0);
    EXPECT_EQ(ring.image().at(12, 12)[3], 255);
    ring.erase(Path().circle({12, 12}, 3));
    EXPECT_EQ(ring.image().at(12, 12)[3], 0);
}

TEST(VectorImage, StrokesAreAsWideAsAsked) {
    VectorImage line(64, 16);
    line.stroke(Path().moveTo({8, 8}).lineTo({56, 8}), 4, rgb(0xffffff));
    // The body, 48 long and 4 wide, gives 192, and two round ends of radius 2 add about 12.6.
    EXPECT_NEAR(alphaSum(line.image()), 48 * 4 + pi * 2 * 2, 8);
}

}  // namespace
}  // namespace vx
