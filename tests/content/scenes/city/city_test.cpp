/*
 * Checks the city's map by geometry, without drawing it: sight lines, nests, shops, routes and the
 * finished meshes. Apart from the ledge test, which makes a small plan of its own, the tests share
 * one plan that is made on first use and then only read. overlooks joins range and clear view into
 * one answer for the place and mission tests. The last test builds the city in a world and
 * compares it with the shared plan, so the two must agree exactly.
 */
#include "content/scenes/city/city.h"

#include <chrono>

#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "support/world_test.h"

namespace vx::city {
namespace {

// The static is made on the first call and lives to the end of the run, so the reference stays
// valid and planning is paid for once.
const CityPlan& plan() {
    static const CityPlan city = planCity();
    return city;
}

Vec3 eyeOf(const Site& nest) { return nest.position + Vec3{0, sniperEye, 0}; }
Vec3 chestOf(const Site& place) { return place.position + Vec3{0, chest, 0}; }

/// In range, and in clear view: the rifle's ray from the nest reaches the person's chest unhindered.
::testing::AssertionResult overlooks(const Site& nest, const Site& place) {
    // The distance runs straight from eye to chest, height included: 80 across and 60 down make
    // 100. Exactly 80 or 400 still passes.
    const float distance = glm::length(chestOf(place) - eyeOf(nest));
    if (distance < 80 || distance > 400)
        return ::testing::AssertionFailure() << place.name << " is " << distance << " m from the " << nest.name;
    if (!plan().clear(eyeOf(nest), chestOf(place)))
        return ::testing::AssertionFailure() << "something hides the " << place.name << " from the " << nest.name;
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(CityMap, EveryPlaceIsInViewOfANest) {
    for (const Site& place : places::all) {
        SCOPED_TRACE(place.name);
        // One nest is enough. The reasons given by nests that fail are dropped here, so a failure
        // names only the place, through the trace.
        EXPECT_TRUE(std::any_of(std::begin(roofs::all), std::end(roofs::all),
                                [&](const Site& nest) { return overlooks(nest, place); }));
    }
}

TEST(CityMap, EveryMissionIsShotFromANestThatSeesItsPlace) {
    for (int mission = 0; mission < 37; ++mission) {
        // Stagings are indexed from 0 but reported from 1, so staging 0 appears as mission 1.
        SCOPED_TRACE(mission + 1);
        const Staging& staging = missionStagings[mission];
        EXPECT_TRUE(overlooks(staging.nest, staging.place));
    }
}

TEST(CityMap, NestsStandOnRoofsWithTheSkyAboveThem) {
    for (const Site& nest : roofs::all) {
        SCOPED_TRACE(nest.name);
        // A short line from just above the nest to just below it must be blocked, which proves
        // there is a floor between.
        EXPECT_FALSE(plan().clear(nest.position + Vec3{0, 0.3f, 0}, nest.position - Vec3{0, 0.3f, 0}))
            << "a floor underfoot";
        // Starts above the parapet and goes straight up, so anything overhead within that stretch
        // fails the nest.
        EXPECT_TRUE(plan().clear(nest.position + Vec3{0, 0.95f, 0}, nest.position + Vec3{0, 30, 0}))
            << "above the parapet";
        EXPECT_GT(nest.position.y, 20) << "high over the street";
    }
}

TEST(CityMap, SightLinesAreStoppedByBuildingsAndTheGround) {
    // The hotel looks south down the avenue: not back over its own roof, nor through the blocks on either side.
    const Vec3 eye = eyeOf(roofs::hotel);
    struct Case {
        const char* what;
        Vec3 to;
        bool clear;
    };
    const Case cases[] = {
        {"down the avenue", {0, 1, 20}, true},
        {"over its own roof, eastwards", {60, 1, 150}, false},
        {"into a block's buildings", {-45, 5, 78}, false},
        {"under the street", {0, -2, 60}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(plan().clear(eye, c.to), c.clear) << c.what;
}

TEST(CityMap, ANestsLedgeStopsSightLinesBelowItsTopWhicheverWayItFaces) {
    for (const float heading : {0.0f, 90.0f, -35.0f}) {
        SCOPED_TRACE(heading);
        CityPlan nest;
        // Centred at 0.4 and 0.8 high, the ledge ends at 0.8: a line at 0.4 meets it and one at 1
        // passes over.
        nest.ledges.push_back({{0, 0.4f, 0}, {3, 0.8f, 0.4f}, heading});
        // The directions turn with the ledge, so the same four lines are tried in its own frame; a
        // heading of -35 covers a ledge that follows neither axis.
        const Vec3 ahead = turn(heading) * Vec3{0, 0, 1};
        const Vec3 along = turn(heading) * Vec3{1, 0, 0};
        const Vec3 low{0, 0.4f, 0}, high{0, 1, 0};
        EXPECT_FALSE(nest.clear(low - ahead, low + ahead)) << "through it";
        EXPECT_TRUE(nest.clear(high - ahead, high + ahead)) << "over it";
        // The ledge is 0.4 deep, so half a metre from its centre leaves 0.3 before its face. A box
        // grown to fit the world's axes would wrongly block this line at -35.
        EXPECT_TRUE(nest.clear(low + ahead * 0.5f - along * 3.0f, low + ahead * 0.5f + along * 3.0f))
            << "along its front, a hand's breadth clear of it";
        EXPECT_FALSE(nest.clear(low - along * 3.0f, low + along * 3.0f)) << "along its length";
    }
}

TEST(CityMap, ShopsAreBuiltWhereTheirPlacesAre) {
    // A shop window stands within a few metres of each shop's place, behind it as it faces the street.
    for (const Site& shop : {places::cafe, places::bank, places::grocery, places::dressShop}) {
        SCOPED_TRACE(shop.name);
        bool found = false;
        for (const CityPlan::Chunk& chunk : plan().chunks) {
            for (const Vertex& v : chunk.mesh->vertices) {
                const Vec3 offset = v.position - shop.position;
                found = found || (v.surface == Surface::NightGlass && glm::length(flat(offset)) < 6 &&
                                  glm::dot(offset, shop.forward()) < 0);
            }
        }
        EXPECT_TRUE(found);
    }
}

TEST(CityMap, CarsKeepToTheCarriagewayAndWalkersToOpenGround) {
    for (const routes::Named& route : routes::all) {
        SCOPED_TRACE(route.name);
        // With fewer than two points there is no leg, and the loop below would pass without
        // checking anything.
        ASSERT_GE(route.points.size(), 2U);
        for (std::size_t k = 0; k + 1 < route.points.size(); ++k) {
            const Vec3 from = route.points[k], to = route.points[k + 1];
            // Roughly one sample a metre: a leg of 7.6 gives 7 steps and eight samples, both ends
            // included. The lower bound of 1 keeps a leg under a metre from dividing by zero.
            const int steps = std::max(1, static_cast<int>(glm::length(to - from)));
            for (int s = 0; s <= steps; ++s) {
                const Vec3 p = glm::mix(from, to, static_cast<float>(s) / static_cast<float>(steps));
                if (route.driven) {
                    // Asserting stops at the first bad sample instead of reporting every one along
                    // the same stretch.
                    ASSERT_TRUE(onCarriageway(p)) << p.x << ", " << p.z;
                } else {
                    ASSERT_TRUE(plan().walkable(p)) << p.x << ", " << p.z;
                }
            }
            // The samples can step across a thin wall, so a line a metre up also has to run clear
            // along the whole leg.
            EXPECT_TRUE(plan().clear(from + Vec3{0, 1, 0}, to + Vec3{0, 1, 0})) << "through a wall after point " << k;
        }
    }
}

class CityBuildTest : public WorldTest {};

TEST_F(CityBuildTest, PutsUpTheWholeCityQuicklyAsFewStaticMeshes) {
    const auto start = std::chrono::steady_clock::now();
    Object& city = buildCity(world);
    // Inside the timed span, so work left until the first step counts as well.
    step();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    RecordProperty("build_seconds", std::to_string(seconds));
    EXPECT_LT(seconds, 0.5);

    const auto meshes = city.allInChildren<MeshRenderer>();
    EXPECT_LE(meshes.size(), 60U) << "one for each block, the skyline and the ground";
    int triangles = 0;
    for (const auto& mesh : meshes) {
        EXPECT_TRUE(mesh->isStatic);
        triangles += static_cast<int>(mesh->mesh->indices.size() / 3);
    }
    // An exact match shows that no mesh was dropped or doubled between the plan and the scene.
    EXPECT_EQ(triangles, plan().triangles());
    EXPECT_LE(triangles, 100000) << "even with nothing culled";
    EXPECT_EQ(city.allInChildren<Lamp>().size(), plan().lamps.size());
    EXPECT_GE(plan().lamps.size(), 100U);
}

}  // namespace vx::city
