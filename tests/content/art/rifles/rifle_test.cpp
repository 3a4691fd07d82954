/*
 * Checks the rifle models as plain geometry, with no world and no animation: named parts, triangle
 * limits, and differences between rifles and between attachment levels. Parts are looked up by
 * name in the built model, while sizes come from the bounds of a part's first piece, so the order
 * in which pieces are added matters to these tests.
 */
#include "content/art/rifles/rifle.h"

#include <set>

#include <gtest/gtest.h>

namespace vx::art {
namespace {

TEST(Rifle, EveryRifleAndLevelHasItsSwappableAndMovingParts) {
    std::set<std::pair<float, float>> silhouettes;
    for (int rifle = 0; rifle < rifleCount; ++rifle) {
        for (int level = 0; level < attachmentLevels; ++level) {
            SCOPED_TRACE(testing::Message() << "rifle " << rifle << " level " << level);
            const Part model = rifleModel(rifle, {level, level, level, level});
            for (const std::string_view name :
                 {rifle_parts::scope, rifle_parts::muzzle, rifle_parts::magazine, rifle_parts::rounds,
                  rifle_parts::bolt, rifle_parts::trigger, rifle_parts::muzzlePoint}) {
                EXPECT_NE(model.find(name), nullptr) << name;
            }
            EXPECT_LT(triangleCount(model), 1500);
            // Each level of an attachment is a different model, so the shop's upgrades show.
            if (level > 0) {
                for (const auto& make : {scopeModel, muzzleModel}) {
                    // Count and length are folded into one number: 300 triangles and a length of
                    // 0.2 give 300000.2, so one triangle more outweighs any difference in length.
                    EXPECT_NE(
                        triangleCount(make(rifle, level)) * 1000 + make(rifle, level).pieces[0].mesh->bounds.size().z,
                        triangleCount(make(rifle, level - 1)) * 1000 +
                            make(rifle, level - 1).pieces[0].mesh->bounds.size().z);
                }
                // Magazines must grow taller with each level, not merely differ.
                EXPECT_GT(magazineModel(rifle, level, 0).pieces[0].mesh->bounds.size().y,
                          magazineModel(rifle, level - 1, 0).pieces[0].mesh->bounds.size().y);
            }
        }
        const Bounds body = rifleModel(rifle, {}).pieces[0].mesh->bounds;
        // Rounding sorts length into steps of 1/20 and height into steps of 1/50, so near twins
        // collapse into one entry: lengths of 1.01 and 1.02 both give 20.
        silhouettes.insert({std::round(body.size().z * 20), std::round(body.size().y * 50)});
    }
    EXPECT_EQ(silhouettes.size(), static_cast<std::size_t>(rifleCount)) << "no two rifles share length and height";
}

TEST(Rifle, TheMuzzlePointSitsAtTheFrontOfTheAttachment) {
    for (int level = 0; level < attachmentLevels; ++level) {
        const Part muzzle = muzzleModel(2, level);
        const Part* point = muzzle.find(rifle_parts::muzzlePoint);
        ASSERT_NE(point, nullptr);
        // The point is compared with the front face of the muzzle's first piece, so it has to move
        // forward when a longer attachment is fitted.
        EXPECT_NEAR(point->position.z, muzzle.pieces[0].mesh->bounds.max.z, 0.012f) << "level " << level;
    }
}

TEST(Rifle, HandsHoldGripAndForeEnd) {
    const Part hands = holdingHands(0, rgb(0xe6b892), rgb(0x3f6a45));
    ASSERT_NE(hands.find("RightHand"), nullptr);
    ASSERT_NE(hands.find("LeftHand"), nullptr);
    EXPECT_GT(hands.find("LeftHand")->position.z, 0.2f) << "the left hand reaches forward under the barrel";
    // Drawn once and close to the eye, with fingers and cuffs; still a small share of a frame.
    EXPECT_LT(triangleCount(hands), 800);
}

}  // namespace
}  // namespace vx::art
