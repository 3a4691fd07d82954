/*
 * Draws small scenes and checks either the pixels of the picture or the renderer's counts of draw
 * calls and triangles. A scene is built in a fixture's SetUp or in the test itself, then drawn()
 * gives the window's picture and rgbAt samples it at chosen points. The counts belong to the
 * latest drawing, so they are read right after drawn(). Several tests change settings and draw
 * again with the same objects, so each case has to set whatever an earlier one may have altered.
 */
#include "platform/render/drawing_test.h"

namespace vx {
namespace {

// Compared exactly, which suits flat clear colours and sharp texels; glowing and lit surfaces are
// mostly checked against limits instead.
constexpr std::array red{255, 0, 0};
constexpr std::array green{0, 255, 0};
constexpr std::array blue{0, 0, 255};

/// Red, allowing for the faint haze over a glowing surface.
bool reddish(std::array<int, 3> c) { return c[0] > 230 && c[1] < 40 && c[2] < 40; }

using CameraOrderTest = DrawingTest;

TEST_F(CameraOrderTest, LaterDepthDrawsOverEarlierWithinItsViewport) {
    struct Case {
        const char* what;
        float underDepth;
        float overDepth;
        bool overEnabled;
        std::array<int, 3> left;
        std::array<int, 3> right;
    };
    // In the second case the first camera has depth 2 and the other 1, so the full-window red is
    // drawn last and covers the blue half: both samples are red.
    const Case cases[] = {
        {"the deeper camera draws last", 0, 1, true, blue, red},
        {"order follows depth, not the order of making", 2, 1, true, red, red},
        {"a disabled camera draws nothing", 0, 1, false, red, red},
    };
    Camera& under = addCamera({0, 0, 0});
    under.clear = Camera::Clear::Colour;
    under.background = Color{1, 0, 0};
    Camera& over = addCamera({0, 0, 0});
    over.clear = Camera::Clear::Colour;
    over.background = Color{0, 0, 1};
    // The left half of the window, so the sample at x 20 is inside it and the one at x 140 is
    // outside.
    over.viewport = {{0, 0}, {0.5f, 1}};
    for (const Case& c : cases) {
        // The cameras live on from case to case, so both depths and the enabled state are written
        // each time.
        under.depth = c.underDepth;
        over.depth = c.overDepth;
        over.setEnabled(c.overEnabled);
        const Image picture = drawn();
        EXPECT_EQ(rgbAt(picture, 20, 60), c.left) << c.what;
        EXPECT_EQ(rgbAt(picture, 140, 60), c.right) << c.what;
    }
}

TEST_F(CameraOrderTest, ViewportIsMeasuredFromTheTopLeft) {
    Camera& camera = addCamera({0, 0, 0});
    camera.clear = Camera::Clear::Colour;
    camera.background = Color{0, 1, 0};
    // Origin and size are fractions of the window, here its upper right quarter. The window is 160
    // wide, which puts the left edge at 0.5 * 160 = 80. If y were counted from the bottom, green
    // would turn up at (150, 110) instead.
    camera.viewport = {{0.5f, 0}, {0.5f, 0.5f}};
    const Image picture = drawn();
    EXPECT_EQ(rgbAt(picture, 150, 10), green);
    EXPECT_EQ(rgbAt(picture, 150, 110), (std::array{0, 0, 0}));
    EXPECT_EQ(rgbAt(picture, 10, 10), (std::array{0, 0, 0}));
    EXPECT_EQ(camera.pixelRect().origin, (Vec2{80, 0}));
}

/// A camera that draws into a texture, and a red glowing box in front of it, a little above the middle of its view.
class RenderTargetTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // A skip inside the base SetUp returns only from that function, so this one has to stop by
        // itself before it builds anything.
        if (IsSkipped()) return;
        target = Texture::renderTarget(64, 48);
        photographer = &addCamera({0, 0, -5});
        photographer->target = target;
        photographer->clear = Camera::Clear::Colour;
        photographer->background = Color{0, 0, 0};
        addBox({0, 0.8f, 0}, {1, 1, 1}, Color{1, 0, 0}, Surface::Glow);
        // Clears the window to blue, so that anything the target camera drew there by mistake
        // would show.
        Camera& window = addCamera({0, 0, 0});
        window.clear = Camera::Clear::Colour;
        window.background = Color{0, 0, 1};
    }

    TexturePtr target;
    Camera* photographer = nullptr;
};

TEST_F(RenderTargetTest, MeshShowsInTheTargetWhereTheCameraProjectsIt) {
    const Image window = drawn();
    EXPECT_EQ(rgbAt(window, 80, 60), blue) << "the target camera leaves the window alone";
    // The drawing above filled the target as well as the window, so it must come before this read.
    const Image picture = renderer->read(*target);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 48);
    // The middle of a 64 by 48 target is (32, 24), and the box stands at x 0, hence x 32. The
    // third value is depth along the view, from z -5 to z 0, and not the straight distance, which
    // would be about 5.06 and fail the check.
    const Vec3 spot = photographer->worldToScreen({0, 0.8f, 0});
    EXPECT_NEAR(spot.x, 32, 0.5f);
    EXPECT_LT(spot.y, 24) << "above the middle, counted from the top";
    EXPECT_NEAR(spot.z, 5, 1e-4f);
    EXPECT_TRUE(reddish(rgbAt(picture, static_cast<int>(spot.x), static_cast<int>(spot.y))));
    EXPECT_EQ(rgbAt(picture, 32, 46), (std::array{0, 0, 0})) << "the bottom of the view is empty";
    EXPECT_EQ(rgbAt(picture, 1, 1), (std::array{0, 0, 0}));
}

TEST_F(RenderTargetTest, TargetShownInTheOverlayIsTheRightWayUp) {
    DrawList overlay;
    overlay.use(target, {{0, 0}, size});
    // Stretches the whole target over the window; an upside-down picture would put the box in the
    // lower half.
    overlay.quad({{0, 0}, size}, {{0, 0}, {1, 1}}, {});
    drawn();  // the target is drawn in this frame and shown from the next
    const Image window = drawn(overlay);
    EXPECT_TRUE(reddish(rgbAt(window, 80, 35))) << "the box is in the upper half";
    EXPECT_EQ(rgbAt(window, 80, 115), (std::array{0, 0, 0}));
}

TEST_F(RenderTargetTest, ScreenPointsAndDirectionsAgree) {
    step();
    const Vec3 point = photographer->screenToWorld({10, 40}, 7);
    // A round trip alone would also pass if both conversions shared the same error. The checks
    // after it pin them down: the middle pixel must look along forward, and depth 0 must give the
    // camera's position.
    const Vec3 back = photographer->worldToScreen(point);
    EXPECT_NEAR(back.x, 10, 1e-3f);
    EXPECT_NEAR(back.y, 40, 1e-3f);
    EXPECT_NEAR(back.z, 7, 1e-4f);
    EXPECT_NEAR(glm::dot(photographer->directionThrough({32, 24}), axis::forward), 1, 1e-5f);
    const Vec3 atCentre = photographer->screenToWorld({32, 24}, 0);
    EXPECT_NEAR(glm::distance(atCentre, Vec3{0, 0, -5}), 0, 1e-5f) << "depth 0 is the camera's own place";
}

using OverlayTest = DrawingTest;

TEST_F(OverlayTest, BatchesKeepTheirClipAndTexture) {
    world.service<Display>().setQuality(1);  // no pass over the 3D view's picture, so that only the batches count
    addCamera({0, 0, 0}).clear = Camera::Clear::Colour;
    Image stripes(2, 1);
    // One red texel and one blue. On the quad from x 100 to 140 each fills 20 pixels, so the
    // samples at 105 and 135 lie well inside their own texel.
    stripes.pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    const auto texture = std::make_shared<Texture>(stripes, Texture::Filter::Sharp);
    DrawList overlay;
    // This clip spans x 10 to 50 and y 10 to 40, while the quad below is larger on every side. The
    // samples at (5, 20) and (20, 45) are therefore inside the quad and can only be kept clear by
    // the clip.
    overlay.use(nullptr, {{10, 10}, {40, 30}});
    overlay.quad({{0, 0}, {80, 120}}, {}, Color{0, 1, 0});
    overlay.use(texture, {{0, 0}, size});
    overlay.quad({{100, 20}, {40, 20}}, {{0, 0}, {1, 1}}, {});
    // The two uses differ in texture and clip, so they cannot share a batch; each batch then costs
    // one draw call, as the last check expects.
    ASSERT_EQ(overlay.batches().size(), 2u);
    const Image picture = drawn(overlay);
    EXPECT_EQ(rgbAt(picture, 20, 20), green);
    // The test sets no background, so this is the colour the camera already has.
    EXPECT_EQ(rgbAt(picture, 5, 20), (std::array{0x20, 0x28, 0x30})) << "left of the clip";
    EXPECT_EQ(rgbAt(picture, 20, 45), (std::array{0x20, 0x28, 0x30})) << "below the clip";
    EXPECT_EQ(rgbAt(picture, 105, 30), red);
    EXPECT_EQ(rgbAt(picture, 135, 30), blue);
    EXPECT_EQ(renderer->counts().drawCalls, 2);
}

TEST_F(OverlayTest, HalfTransparentColourBlendsOverTheScene) {
    Camera& camera = addCamera({0, 0, 0});
    camera.clear = Camera::Clear::Colour;
    camera.background = Color{0, 0, 0};
    DrawList overlay;
    overlay.quad({{0, 0}, size}, {}, Color{1, 1, 1, 0.5f});
    const auto c = rgbAt(drawn(overlay), 80, 60);
    // Half of white over black is 0.5 * 255 = 127.5; the margin takes up rounding.
    EXPECT_NEAR(c[0], 128, 2);
}

/// A white ground in the light of a sun straight overhead, a box floating over it, and a camera that sees the ground
/// under the box from the side.
class ShadowTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        sun = &world.create("Sun").setEuler({90, 0, 0}).add<Sun>();
        camera = &addCamera({0, 6, -10});
        // Aimed between the two ground points that darkening() compares, x 0 and x 3.5, to keep
        // both in view.
        camera->object().lookAt({1, 0, 0});
        auto& ground = world.create("Ground")
                           .setPosition({0, -0.1f, 0})
                           .add<MeshRenderer>(boxMesh({60, 0.2f, 60}, Color{0.9f, 0.9f, 0.9f}));
        ground.isStatic = true;
        caster = &addBox({0, 3, 0}, {2, 1, 2}, Color{0.5f, 0.5f, 0.5f});
    }
    /// How much darker the ground is under the box than beside it.
    int darkening() {
        const Image picture = drawn();
        const Vec3 under = camera->worldToScreen({0, 0, 0});
        const Vec3 beside = camera->worldToScreen({3.5f, 0, 0});
        // Under minus beside, so a shadow gives a negative number and evenly lit ground gives
        // about 0.
        return brightness(picture, static_cast<int>(under.x), static_cast<int>(under.y)) -
               brightness(picture, static_cast<int>(beside.x), static_cast<int>(beside.y));
    }

    Sun* sun = nullptr;
    Camera* camera = nullptr;
    MeshRenderer* caster = nullptr;
};

TEST_F(ShadowTest, CastersDarkenTheGroundOnlyWhileShadowsAreOn) {
    struct Case {
        const char* what;
        bool shadows;
        bool isStatic;
        bool casts;
        bool shaded;
    };
    const Case cases[] = {
        {"a moving caster", true, false, true, true},
        {"a static caster, from the kept map", true, true, true, true},
        {"the sun's shadows off", false, false, true, false},
        {"a renderer that casts none", true, false, false, false},
        {"a mirrored moving caster", true, false, true, true},
    };
    for (const Case& c : cases) {
        // The lowest and the highest quality used in these tests.
        for (int quality : {0, 3}) {
            world.service<Display>().setQuality(quality);
            sun->shadows = c.shadows;
            // The flags and scale are written while the renderer is off, so that it comes back as
            // a newly enabled one with all of them set.
            caster->setEnabled(false);
            caster->isStatic = c.isStatic;
            caster->castsShadows = c.casts;
            // The mirrored case is told apart only by its label, so that text must keep its
            // beginning; its flags equal those of the first case. A scale of -1 on one axis
            // reverses the winding of the triangles. The other cases set the scale back to 1.
            caster->object().setLocalScale({std::string_view(c.what).starts_with("a mirrored") ? -1.0f : 1.0f, 1, 1});
            caster->setEnabled(true);
            const int difference = darkening();
            if (c.shaded) {
                EXPECT_LT(difference, -60) << c.what << " at quality " << quality;
            } else {
                EXPECT_NEAR(difference, 0, 6) << c.what << " at quality " << quality;
            }
        }
    }
}

TEST_F(ShadowTest, KeptStaticShadowFollowsARemovedCaster) {
    caster->setEnabled(false);
    caster->isStatic = true;
    caster->setEnabled(true);
    EXPECT_LT(darkening(), -60);
    // Copied before the next drawing replaces the counts.
    const int shadowDraws = renderer->counts().shadowDrawCalls;
    EXPECT_GT(shadowDraws, 0);
    // Drawn only for its counts; the brightness is not needed.
    darkening();
    EXPECT_EQ(renderer->counts().shadowDrawCalls, 0) << "nothing changed, so the map is kept";
    caster->setEnabled(false);
    // A map kept by mistake would still hold the shadow and leave the difference below -60.
    EXPECT_NEAR(darkening(), 0, 6);
}

/// Boxes of one mesh, some in view and some behind the camera, with no sky and no shadows so only they draw.
class CountsTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        if (IsSkipped()) return;
        world.service<Display>().setQuality(1);  // no pass over the 3D view's picture, so that only meshes count
        addCamera({4, 0, 0}).clear = Camera::Clear::Colour;
    }
    /// Within one square of merged geometry.
    void addRow(float z, bool isStatic, int count = 20) {
        // Fills rows of five: x runs from 2 to 6 and, for 20 boxes, y from -2 to 1. Box 7 lands at
        // x 7 % 5 + 2 = 4 and y 7 / 5 - 2 = -1.
        for (int i = 0; i < count; ++i) {
            auto& renderer = world.create("Box")
                                 .setPosition({static_cast<float>(i % 5) + 2, static_cast<float>(i / 5) - 2, z})
                                 .add<MeshRenderer>(mesh, rgb(0x808080));
            renderer.isStatic = isStatic;
        }
    }

    // One mesh for every box, which is what allows the moving ones to go into a single instanced
    // draw.
    MeshPtr mesh = boxMesh({0.5f, 0.5f, 0.5f});
};

TEST_F(CountsTest, RepeatedMeshesDrawOnceAndWhatIsOutOfViewNotAtAll) {
    struct Case {
        const char* what;
        bool isStatic;
    };
    for (const Case c : {Case{"moving boxes share one instanced draw", false}, Case{"static boxes merge", true}}) {
        // Boxes of the case before would add to both counts. On the first pass there are none and
        // the loop does nothing.
        for (const auto& object : world.allNamed("Box")) object->destroy();
        addRow(10, c.isStatic);
        addRow(-200, c.isStatic);  // behind the camera, and in a chunk of their own
        drawn();
        EXPECT_EQ(renderer->counts().drawCalls, 1) << c.what;
        // Twelve triangles for each of the 20 boxes in view, 240 in all; the 20 behind the camera
        // must add nothing.
        EXPECT_EQ(renderer->counts().triangles, 20 * 12) << c.what;
    }
}

TEST_F(CountsTest, SmallMovingMeshesOfManyKindsShareOneDrawAndKeepTheirPlaceAndTint) {
    // Four meshes of different shapes, as a person's pieces are, each with its own tint; one of them mirrored.
    struct Piece {
        Vec3 position;
        Color tint;
        Vec3 scale;
    };
    const Piece pieces[] = {
        {{10, 1, -1}, rgb(0xff0000), {1, 1, 1}},
        {{10, 1, 1}, rgb(0x00ff00), {-1, 1, 1}},
        {{10, -1, -1}, rgb(0x0000ff), {1, 1, 1}},
        {{10, -1, 1}, rgb(0xffffff), {1, 1, 1}},
    };
    Camera& camera = world.find("Camera")->get<Camera>();
    // Moves the fixture's camera from x 4 to the origin and turns it to look along +x, where the
    // pieces stand at x 10.
    camera.object().setPosition({0, 0, 0}).setEuler({0, 90, 0});
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        // Sides of 0.8, 0.9, 1.0 and 1.1 give four separate meshes, so the single draw cannot come
        // from instancing one mesh.
        const float side = 0.8f + 0.1f * static_cast<float>(i);
        world.create("Piece")
            .setPosition(pieces[i].position)
            .setLocalScale(pieces[i].scale)
            .add<MeshRenderer>(boxMesh({side, side, side}), pieces[i].tint);
    }
    const Image picture = drawn();
    EXPECT_EQ(renderer->counts().drawCalls, 1);
    for (const Piece& piece : pieces) {
        const Vec3 at = camera.worldToScreen(piece.position);
        const auto c = rgbAt(picture, static_cast<int>(at.x), static_cast<int>(at.y));
        // Holds 1 for a channel present in the tint and 0 otherwise, so 0x00ff00 becomes {0, 1,
        // 0}. Shading changes the exact brightness, so each channel is only tested for being above
        // 40 or not.
        const std::array<int, 3> wanted{piece.tint.r > 0.5f, piece.tint.g > 0.5f, piece.tint.b > 0.5f};
        for (std::size_t channel = 0; channel < 3; ++channel) {
            EXPECT_EQ(c[channel] > 40, wanted[channel] == 1) << "channel " << channel << " at " << at.x << "," << at.y;
        }
    }

    // What cannot share that draw: a see-through mesh, one with a picture, and one too large to move by hand.
    world.create("Glass").setPosition({10, 0, 3}).add<MeshRenderer>(boxMesh({1, 1, 1}), Color{1, 1, 1, 0.5f});
    world.create("Frame").setPosition({10, 0, -3}).add<MeshRenderer>(boxMesh({1, 1, 1})).picture =
        std::make_shared<Texture>(Image(2, 2));
    auto large = std::make_shared<Mesh>();
    for (int copy = 0; copy < 200; ++copy) {
        const MeshPtr box = boxMesh({0.1f, 0.1f, 0.1f});
        // The number of vertices before this copy. Adding it to the copy's indices makes them
        // point at its own vertices instead of those of the first box.
        const auto first = static_cast<std::uint32_t>(large->vertices.size());
        for (Vertex vertex : box->vertices) {
            vertex.position.x += static_cast<float>(copy) * 0.01f;
            large->vertices.push_back(vertex);
        }
        for (const std::uint32_t index : box->indices) large->indices.push_back(first + index);
    }
    // The mesh is put together by hand, so its bounds are too, and they must enclose every copy.
    // The last one is shifted by 199 * 0.01 = 1.99 and ends at about 2.04, inside 2.1.
    large->bounds = {{-0.1f, -0.1f, -0.1f}, {2.1f, 0.1f, 0.1f}};
    world.create("Statue").setPosition({10, 2.5f, 0}).add<MeshRenderer>(large);
    drawn();
    // One draw shared by the four pieces, and one each for the glass, the frame and the statue.
    EXPECT_EQ(renderer->counts().drawCalls, 4);
}

TEST_F(CountsTest, LayersHideFromCamerasThatDoNotSeeThem) {
    addRow(10, false, 1);
    world.find("Box")->get<MeshRenderer>().layer = 3;
    drawn();
    EXPECT_EQ(renderer->counts().drawCalls, 1);
    // The layer number is a bit position in the camera's mask: 1U << 3 is 8, and its complement
    // keeps every layer except 3.
    world.find("Camera")->get<Camera>().layers = ~(1U << 3);
    drawn();
    EXPECT_EQ(renderer->counts().drawCalls, 0);
}

using SmoothingTest = DrawingTest;

TEST_F(SmoothingTest, HigherQualitiesSoftenAStairCaseEdgeAndLeaveFlatColoursAlone) {
    // A white box turned on the black background, so that its edges run across the pixels at a slant.
    Camera& camera = addCamera({0, 0, -6});
    camera.clear = Camera::Clear::Colour;
    camera.background = Color{0, 0, 0};
    // Turned about z only, so the front face stays square to the light and should be one even
    // grey.
    addBox({0, 0, 0}, {3, 3, 0.2f}, rgb(0xffffff)).object().setEuler({0, 0, 20});
    world.create("Sun").setEuler({0, 0, 0}).add<Sun>().shadows = false;
    const auto inBetween = [](const Image& picture) {
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const int g = picture.at(x, y)[1];
                // Counts pixels that are neither background nor lit face, which is where a
                // softened edge shows. This relies on the face being brighter than 150, checked at
                // the end of each case; a darker one would be counted whole.
                count += g > 30 && g < 150 ? 1 : 0;
            }
        }
        return count;
    };
    struct Case {
        int quality;
        bool smoothed;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        world.service<Display>().setQuality(c.quality);
        const Image picture = drawn();
        keep(picture, fmt::format("smoothing-{}.png", c.quality));
        const int between = inBetween(picture);
        // The two limits, 60 and 20, lie well apart, so a slight change in the edge does not move
        // a quality from one group to the other.
        if (c.smoothed) {
            EXPECT_GT(between, 60) << "quality " << c.quality;
        } else {
            EXPECT_LT(between, 20) << "quality " << c.quality;
        }
        EXPECT_EQ(rgbAt(picture, 2, 2), (std::array{0, 0, 0})) << "the background, quality " << c.quality;
        const auto middle = rgbAt(picture, 80, 60);
        EXPECT_EQ(middle[0], middle[1]) << "the lit face stays one grey, quality " << c.quality;
        EXPECT_GT(middle[1], 150) << "quality " << c.quality;
    }
}

}  // namespace
}  // namespace vx
