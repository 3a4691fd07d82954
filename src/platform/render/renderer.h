#pragma once

#include <memory>

#include "platform/render/draw_list.h"
#include "platform/render/graphics_device.h"
#include "platform/render/texture.h"

namespace vx {

class World;

/// What one frame cost the graphics driver.
struct FrameCounts {
    int drawCalls = 0;
    int triangles = 0;
    int shadowDrawCalls = 0;  ///< of `drawCalls`, those that drew into a shadow map
};

/// Draws a world through its cameras, and the flat overlay over it, into the window. Owns everything that lives on the
/// graphics driver, and so must live no longer than the device. The quality level is the `Display`'s.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// One picture: every live camera in order of depth, then `overlay` over the whole window. Swapping is the
    /// caller's, so that it can read the picture first.
    void draw(World& world, const DrawList& overlay);
    const FrameCounts& counts() const;

    /// What the cameras last drew into a render target, rows from the top.
    Image read(const Texture& target);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vx
