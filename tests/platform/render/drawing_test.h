#pragma once

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/graphics_device.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/png.h"
#include "platform/render/renderer.h"
#include "platform/render/sun.h"
#include "support/world_test.h"

namespace vx {

/// A box of one paint, its faces wound as mesh.h asks.
inline MeshPtr boxMesh(Vec3 size, Color colour = {}, Surface surface = Surface::Matte, Vec2 uvScale = {1, 1}) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 half = size * 0.5f;
    for (const Vec3& n : {axis::right, -axis::right, axis::up, -axis::up, axis::forward, -axis::forward}) {
        // Corners bottom left, top left, top right, bottom right seen from the front, so that the front is clockwise.
        const Vec3 v = std::abs(n.y) > 0.5f ? axis::forward : axis::up;
        const Vec3 u = glm::cross(n, v);
        const Vec3 centre = n * half;
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        const std::array<Vec2, 4> corners{Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}};
        for (const Vec2& c : corners) {
            const Vec3 p = centre + (u * c.x + v * c.y) * half;
            mesh->vertices.push_back({p, n, (c * 0.5f + 0.5f) * uvScale, DrawList::bytes(colour), surface, 0});
        }
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    mesh->bounds = {-half, half};
    return mesh;
}

/// A hidden window, a renderer and an empty world. Skipped, saying why, on a machine that cannot draw.
class DrawingTest : public WorldTest {
protected:
    static constexpr Vec2 size{160, 120};

    void SetUp() override {
        // Not overwritten, so that the same tests can run under a real display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            device.emplace(WindowOptions{.size = windowSize, .hidden = true});
            renderer.emplace(*device);
        } catch (const GraphicsError& error) {
            GTEST_SKIP() << "no drawing here: " << error.what();
        }
        world.service<Display>().setSize(device->drawableSize());
    }
    void TearDown() override {
        renderer.reset();
        device.reset();
        WorldTest::TearDown();
    }

    Camera& addCamera(Vec3 position, Vec3 euler = {}) {
        Object& object = world.create("Camera").setPosition(position).setEuler(euler);
        return object.add<Camera>();
    }
    MeshRenderer& addBox(Vec3 position, Vec3 boxSize, Color colour, Surface surface = Surface::Matte) {
        Object& object = world.create("Box").setPosition(position);
        return object.add<MeshRenderer>(boxMesh(boxSize, colour, surface));
    }
    /// Brings what was added to life and draws one picture of it.
    Image drawn(const DrawList& overlay = {}) {
        step();
        renderer->draw(world, overlay);
        return device->readPixels();
    }
    /// Seconds for one picture, the best of a few runs of several, so that a busy machine counts less.
    double frameSeconds() {
        double best = 1e9;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            for (int k = 0; k < 4; ++k) renderer->draw(world, {});
            (void)device->readPixels();
            best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 4);
        }
        return best;
    }
    /// Checks one frame against the budget of any frame, 100 draw calls and 100,000 triangles, and keeps the most of
    /// each seen so far in `most`.
    static void expectWithinFrameBudget(const FrameCounts& counts, FrameCounts& most) {
        EXPECT_LE(counts.drawCalls, 100);
        EXPECT_LE(counts.triangles, 100000);
        most.drawCalls = std::max(most.drawCalls, counts.drawCalls);
        most.triangles = std::max(most.triangles, counts.triangles);
    }
    /// Keeps a picture for a person to look at, when VEXMOOR_SHOTS names a folder.
    static void keep(const Image& picture, const std::string& name) {
        if (const char* folder = std::getenv("VEXMOOR_SHOTS")) savePng(picture, std::filesystem::path(folder) / name);
    }

    static std::array<int, 3> rgbAt(const Image& image, int x, int y) {
        const std::uint8_t* pixel = image.at(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    static int brightness(const Image& image, int x, int y) {
        const auto c = rgbAt(image, x, y);
        return c[0] + c[1] + c[2];
    }

    Vec2 windowSize = size;  ///< set before SetUp for a larger picture
    std::optional<GraphicsDevice> device;
    std::optional<Renderer> renderer;
};

}  // namespace vx
