#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/texture.h"

namespace vx {

/// The flat picture laid over the 3D view in one frame: the canvases, then the immediate-mode pass.
/// Positions are in pixels of the window from its top left corner. The UI fills it; the renderer draws it in order.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;  ///< sRGB and straight alpha, multiplied with the texture
    };
    /// A run of triangles that share a texture and a clip rectangle.
    struct Batch {
        const Texture* texture = nullptr;  ///< null draws plain colour
        Rect clip;                         ///< in pixels; nothing outside is drawn
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void clear() {
        vertices_.clear();
        indices_.clear();
        batches_.clear();
        textures_.clear();
    }

    /// Starts a new batch when the texture or the clip changes. The list keeps the texture alive until `clear`.
    void use(const TexturePtr& texture, Rect clip);
    /// Corners clockwise on screen from the top left; `uv` is laid on from the top left too.
    void quad(Rect rect, Rect uv, Color color);
    /// Any convex polygon, its corners in order.
    void polygon(const std::vector<Vertex>& corners);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

    static std::array<std::uint8_t, 4> bytes(Color color);

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<TexturePtr> textures_;
};

}  // namespace vx
