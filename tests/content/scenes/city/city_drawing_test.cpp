/*
 * Draws the built city and holds it to budgets: draw calls and triangles for each mission's view,
 * and drawing time measured against one plain wall. The fixture puts up the sun, city and camera
 * afresh for each test, and lookFrom aims that camera from a nest at a place. The last test keeps
 * pictures for a person and is skipped unless its environment variable is set.
 */
#include <algorithm>
#include <chrono>

#include "content/art/people/person.h"
#include "content/scenes/city/city.h"
#include "platform/render/drawing_test.h"
#include "platform/render/environment.h"

namespace vx::city {
namespace {

/// The city at the size of the real screen, seen from each nest by day and by night.
class CityDrawingTest : public DrawingTest {
protected:
    void SetUp() override {
        // Comes before the base SetUp, so the size is already in place when that runs.
        windowSize = Display::reference;
        DrawingTest::SetUp();
        // A skip inside the base SetUp returns from that function only; without this check the
        // city would still be built.
        if (IsSkipped()) return;
        world.create("Sun").setEuler({50, -35, 0}).add<Sun>();
        buildCity(world);
        camera = &addCamera({0, 0, 0});
        camera->farClip = 1200;
    }

    void lookFrom(const Site& nest, const Site& at) {
        // Sites are at foot level, so the view goes from the eye height of the shooter to the
        // chest of whoever stands at the place.
        const Vec3 eye = nest.position + Vec3{0, sniperEye, 0};
        camera->object().setPosition(eye).lookAt(at.position + Vec3{0, chest, 0});
    }

    Camera* camera = nullptr;
};

TEST_F(CityDrawingTest, EveryNestDrawsWithinItsBudgetsByDayAndByNight) {
    auto& environment = world.service<Environment>();
    drawn();
    // Carried through all views, day and night, so the line printed at the end gives the highest
    // counts.
    FrameCounts most;
    for (const bool night : {false, true}) {
        environment.look = night ? Environment::night() : Environment::day();
        for (const Staging& staging : missionStagings) {
            lookFrom(staging.nest, staging.place);
            renderer->draw(world, {});
            const FrameCounts counts = renderer->counts();
            SCOPED_TRACE(std::string(staging.nest.name) + " over the " + std::string(staging.place.name));
            expectWithinFrameBudget(counts, most);
        }
    }
    std::printf("the busiest frame: %d draw calls, %d triangles\n", most.drawCalls, most.triangles);
}

TEST_F(CityDrawingTest, DrawingCostsFewPlainFillsAtTheLowerQualities) {
    auto& display = world.service<Display>();
    // One plain fill: a single wall right across the view, in the same window.
    Object& wall = world.create("Wall").setPosition({0, 500, 1.5f});
    wall.add<MeshRenderer>(boxMesh({20, 20, 0.1f}, rgb(0x808080))).castsShadows = false;
    drawn();
    for (const int quality : {0, 1}) {
        display.setQuality(quality);
        // lookFrom moves the camera, so it has to return to the wall before the second quality is
        // measured.
        camera->object().setPosition({0, 500, 0}).setEuler({0, 0, 0});
        // Dividing by this evens out much of a machine's own speed: a view of 8 ms against a fill
        // of 1 ms costs 8, within the limit of 12.
        const double fill = frameSeconds();
        double worst = 0;
        std::string where;
        for (const Site& nest : roofs::all) {
            for (const Staging& staging : missionStagings) {
                // Only the first staging of a nest is timed, and a nest without one is passed
                // over.
                if (staging.nest.name != nest.name) continue;
                lookFrom(nest, staging.place);
                const double cost = frameSeconds() / fill;
                if (cost > worst) worst = cost, where = std::string(nest.name);
                break;
            }
        }
        RecordProperty("fills_at_quality_" + std::to_string(quality), std::to_string(worst));
        std::printf("quality %d: the dearest view (%s) costs %.1f plain fills\n", quality, where.c_str(), worst);
        EXPECT_LE(worst, 12) << "from the " << where;
    }
}

TEST_F(CityDrawingTest, PicturesForAPersonToJudge) {
    if (!std::getenv("VEXMOOR_SHOTS")) GTEST_SKIP() << "VEXMOOR_SHOTS names no folder to keep the pictures in";
    auto& environment = world.service<Environment>();
    // Set before anyone is spawned, so that the people's pieces become mesh renderers and appear
    // in the pictures.
    art::setPieceHandler(
        [](Object& object, const art::Piece& piece) { object.add<MeshRenderer>(piece.mesh, piece.tint); });
    Object& cast = world.create("Cast");
    for (const Site& place : places::all) {
        // Raised places stay empty, except for this one roof.
        if (place.position.y > 0 && place.name != places::terroristRoof.name) continue;
        art::spawnPerson(cast, art::PersonLook{}, "Person").setPosition(place.position).setEuler({0, place.heading, 0});
    }
    world.service<Display>().setQuality(2);
    for (const bool night : {false, true}) {
        environment.look = night ? Environment::night() : Environment::day();
        const std::string time = night ? "night" : "day";
        camera->object().setPosition({-260, 170, -300}).lookAt({0, 0, 0});
        keep(drawn(), "city_overview_" + time + ".png");
        for (const Site& nest : roofs::all) {
            for (const Staging& staging : missionStagings) {
                if (staging.nest.name != nest.name) continue;
                lookFrom(nest, staging.place);
                std::string name(nest.name);
                std::replace(name.begin(), name.end(), ' ', '_');
                keep(drawn(), "city_" + name + "_" + time + ".png");
                break;
            }
        }
    }
}

}  // namespace
}  // namespace vx::city
