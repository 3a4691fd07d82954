#include <algorithm>
#include <chrono>

#include "campaigns/soldier/game_play.h"
#include "content/scenes/soldier/arenas.h"
#include "content/scenes/soldier/soldier_scenes.h"
#include "platform/audio/audio.h"
#include "platform/render/drawing_test.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui.h"
#include "services/names/keys.h"
#include "services/names/scenes.h"
#include "services/names/tags.h"

namespace vx {
namespace {

/// The arenas at the size of the real screen, as the player sees them from the start of each band's tenth level, the
/// busiest, turned to every side.
class SoldierDrawing : public DrawingTest {
protected:
    void SetUp() override {
        windowSize = Display::reference;
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        world.provide<Audio>(std::make_unique<Audio>(world, Audio::Options{.output = Audio::Output::Memory}));
        world.addScene(std::string(scenes::soldierLevels), &soldier::buildSoldierLevels);
    }

    void openBand(int band) {
        world.service<Preferences>().set(keys::soldierLevel, band * 10 + 10);
        world.loadScene(scenes::soldierLevels);
        wait(1s);
    }
    /// The player turned to `yaw` degrees, and the frame drawn from its eye.
    FrameCounts drawnFacing(float yaw) {
        world.findWithTag(tags::player)->setEuler({0, yaw, 0});
        step(2);
        renderer->draw(world, world.service<Ui>().drawList());
        return renderer->counts();
    }
};

// The forest, the ship and the cranes are many shapes: merged and culled they must still keep to the frame's budget.
TEST_F(SoldierDrawing, EveryArenaDrawsWithinTheFrameBudgetOnEverySide) {
    FrameCounts most;
    for (int band = 0; band < soldier::bandCount; ++band) {
        openBand(band);
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE(fmt::format("band {} facing {}", band + 1, yaw));
            const FrameCounts counts = drawnFacing(yaw);
            expectWithinFrameBudget(counts, most);
        }
    }
    std::printf("the busiest arena frame: %d draw calls, %d triangles\n", most.drawCalls, most.triangles);
}

TEST_F(SoldierDrawing, EveryArenaCostsFewPlainFillsAtTheLowerQualities) {
    auto& display = world.service<Display>();
    for (const int quality : {0, 1}) {
        display.setQuality(quality);
        double worst = 0;
        int dearest = 0;
        for (int band = 0; band < soldier::bandCount; ++band) {
            openBand(band);
            drawnFacing(0);
            step();
            // One plain fill: the player lifted high over the arena before a single wall right across the view.
            Object& player = *world.findWithTag(tags::player);
            const Vec3 start = player.position();
            Object& wall = world.create("Wall").setPosition(start + Vec3{0, 501.6f, 1.5f});
            wall.add<MeshRenderer>(boxMesh({20, 20, 0.1f}, rgb(0x808080))).castsShadows = false;
            player.setPosition(start + Vec3{0, 500, 0});
            const double fill = frameSeconds();
            player.setPosition(start);
            wall.setActive(false);
            const double cost = frameSeconds() / fill;
            if (cost > worst) worst = cost, dearest = band + 1;
        }
        RecordProperty("soldier_fills_at_quality_" + std::to_string(quality), std::to_string(worst));
        std::printf("quality %d: the dearest arena (band %d) costs %.1f plain fills\n", quality, dearest, worst);
        EXPECT_LE(worst, 12) << "in band " << dearest;
    }
}

}  // namespace
}  // namespace vx
