/*
 * Draws a small town and checks how it looks by sampling single pixels and comparing their
 * brightness, rather than whole pictures. Most tests project a point of the scene to the screen,
 * take a picture, change one thing such as the hour, a lamp or a camera setting, and sample the
 * same pixel again; the camera never moves, so the two samples show the same spot. Brightness is
 * the sum of three channels, from 0 to 765, and the margins leave room for differences between
 * renderers.
 */
#include "platform/render/drawing_test.h"
#include "platform/render/environment.h"
#include "platform/render/particle_emitter.h"

namespace vx {
namespace {

/// A few buildings on a ground plane under a low warm sun, seen from a rooftop.
class LookTest : public DrawingTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which creates the window at this size.
        windowSize = {640, 360};
        DrawingTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so this one has to leave
        // by itself.
        if (IsSkipped()) return;
        world.create("Sun").setEuler({40, 30, 0}).add<Sun>();
        Camera& camera = addCamera({0, 14, -34}, {12, 12, 0});
        camera.object().setTag(Camera::mainTag);
        camera.farClip = 2000;
        auto ground = boxMesh({600, 0.2f, 600}, rgb(0xa89f8e));
        world.create("Ground").setPosition({0, -0.1f, 0}).add<MeshRenderer>(ground).isStatic = true;
        const std::array<Color, 5> walls{rgb(0xd8c3a5), rgb(0xb86f52), rgb(0xe8e0d0), rgb(0x8fa3ad), rgb(0xc9a66b)};
        for (int i = 0; i < 10; ++i) {
            // The remainder runs 0, 2, 4, 1, 3 and repeats, which gives heights of 8, 18, 28, 13
            // and 23 in each row of five.
            const float height = 8.0f + static_cast<float>((i * 7) % 5) * 5;
            const float x = static_cast<float>(i % 5) * 16 - 32;
            // Integer division puts the first five blocks at z = 8 and the other five at z = 30.
            const float z = static_cast<float>(i / 5) * 22 + 8;
            auto mesh = boxMesh({12, height, 12}, walls[static_cast<std::size_t>(i) % walls.size()], Surface::Facade,
                                {4, height / 3.5f});
            auto& block = world.create("Block").setPosition({x, height / 2, z}).add<MeshRenderer>(mesh);
            block.isStatic = true;
        }
        addBox({-4, 1, -12}, {2, 2, 2}, rgb(0xc23b22), Surface::Gloss);
        addBox({2, 0.9f, -14}, {1.2f, 1.8f, 0.6f}, rgb(0x2b4c7e));
    }
};

TEST_F(LookTest, DaySkyIsBlueAbove) {
    const Image day = drawn();
    keep(day, "day.png");
    const auto top = rgbAt(day, 320, 2);
    EXPECT_GT(top[2], top[0]) << "the sky overhead is blue";
    EXPECT_GT(brightness(day, 320, 2), 300);
}

TEST_F(LookTest, NightHasLitWindowsAndADarkSky) {
    world.service<Environment>().useNight(true);
    Object& lamp = world.create("Lamp").setPosition({-2, 4, -10});
    lamp.add<Lamp>();
    const Image night = drawn();
    keep(night, "night.png");
    EXPECT_LT(brightness(night, 320, 2), 150) << "the sky is dark";
    int warm = 0;
    for (int y = 0; y < night.height; ++y) {
        for (int x = 0; x < night.width; ++x) {
            const auto c = rgbAt(night, x, y);
            // Warm means bright in red and well above blue: (200, 150, 100) counts, while a white
            // of (200, 200, 200) does not.
            if (c[0] > 150 && c[0] > c[2] + 60) ++warm;
        }
    }
    EXPECT_GT(warm, 20) << "some windows are lit";
}

TEST_F(LookTest, ADaylightCameraLightsANightSceneAsByDay) {
    // A studio's photograph is taken by night too, and must read as well as by day.
    Camera& camera = world.find("Camera")->get<Camera>();
    world.service<Environment>().useNight(true);
    step();
    // The centre of the small box; its projection falls on whichever face the camera sees.
    const Vec3 box = camera.worldToScreen({2, 0.9f, -14});
    const auto at = [&](const Image& picture) {
        return brightness(picture, static_cast<int>(box.x), static_cast<int>(box.y));
    };
    const int night = at(drawn());
    camera.daylight = true;
    const Image lit = drawn();
    keep(lit, "night-by-daylight.png");
    EXPECT_GT(at(lit), night + 60) << "lit as by day, not by the night around it";
    EXPECT_GT(brightness(lit, 320, 2), 300) << "under a day's sky";
}

TEST_F(LookTest, ANightLampLightsWhatStandsUnderItAndNothingByDay) {
    Camera& camera = world.find("Camera")->get<Camera>();
    const Vec3 box = camera.worldToScreen({-4, 1, -12.9f});  // the red box's face to the camera
    const auto at = [&](const Image& picture) {
        return brightness(picture, static_cast<int>(box.x), static_cast<int>(box.y));
    };
    // Taken before any lamp exists, as the value that the last check has to meet again.
    const int day = at(drawn());
    world.service<Environment>().useNight(true);
    step();
    const int dark = at(drawn());
    Lamp& lamp = world.create("Lamp").setPosition({-3, 4, -15}).add<Lamp>();
    lamp.height = 4;
    step();
    const Image lit = drawn();
    keep(lit, "night-lamp.png");
    EXPECT_GT(at(lit), dark + 40) << "lit by the lamp over it";
    // About 25 units behind the face that is sampled, while the world stays at night.
    lamp.object().setPosition({-4, 4, 12});
    step();
    EXPECT_LT(at(drawn()), dark + 5) << "out of its reach";
    world.service<Environment>().useDay();
    lamp.object().setPosition({-3, 4, -15});
    step();
    // Exact equality is possible because the scene is the same as in the first picture but for the
    // lamp, which must not change the pixel at all.
    EXPECT_EQ(at(drawn()), day) << "by day a lamp lights nothing";
}

TEST_F(LookTest, GlowingSparksAndDarkSmokeShowWhereTheyAre) {
    Camera& camera = world.find("Camera")->get<Camera>();
    // Emits one burst of 60 particles. The turn of -90 degrees about X points the emitter's
    // forward axis up, as a positive angle tilts the camera down.
    const auto spray = [&](Vec3 at, Color colour, bool glows) {
        world.create("Effect")
            .setPosition(at)
            .setEuler({-90, 0, 0})
            .add<ParticleEmitter>(ParticleEmitter::Settings{.burst = 60,
                                                            .lifetime = {3, 4},
                                                            .speed = {0.2f, 0.6f},
                                                            .spread = 60,
                                                            .startColour = colour,
                                                            .endColour = colour.withAlpha(0),
                                                            .size = {1.2f, 2.0f},
                                                            .glows = glows});
    };
    const Vec3 sparks{-6, 3, -20};
    const Vec3 smoke{4, 3, -20};
    const Image before = drawn();
    spray(sparks, rgb(0xffb050), true);
    spray(smoke, rgb(0x303030, 0.8f), false);
    // Long enough for the burst to appear; at 60 frames a second it is a third of a second, far
    // below the shortest lifetime of 3.
    step(20);
    const Image after = drawn();
    keep(after, "effects.png");
    const auto pixel = [&](const Image& image, Vec3 at) {
        // Samples a little above the emitter, since the particles drift upwards.
        const Vec3 p = camera.worldToScreen(at + Vec3{0, 0.3f, 0});
        return brightness(image, static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_GT(pixel(after, sparks), pixel(before, sparks) + 60) << "light adds";
    EXPECT_LT(pixel(after, smoke), pixel(before, smoke) - 60) << "smoke covers";
}

}  // namespace
}  // namespace vx
