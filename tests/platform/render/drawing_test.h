#pragma once

#include <cstdlib>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "platform/render/graphics_device.h"

namespace vx {

/// A fixture with a hidden window. The test is skipped, saying why, on a machine that cannot draw.
class DrawingTest : public testing::Test {
protected:
    static constexpr Vec2 size{160, 120};

    void SetUp() override {
        // Not overwritten, so that the same tests can run under a real display.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            device.emplace(WindowOptions{.size = size, .hidden = true});
        } catch (const GraphicsError& error) {
            GTEST_SKIP() << "no drawing here: " << error.what();
        }
    }

    static std::array<int, 3> rgbAt(const Image& image, int x, int y) {
        const std::uint8_t* pixel = image.at(x, y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    std::optional<GraphicsDevice> device;
};

}  // namespace vx
