/*
 * Collects convex shapes as indexed triangles in runs that share a texture and a clip. `use` opens
 * a run and the shapes after it extend the latest one, so it has to be called before the shapes it
 * should affect.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace vx {

std::array<std::uint8_t, 4> DrawList::bytes(Color color) {
    // Clamped first, so that a channel above 1 cannot wrap round; 0.5 gives 127.5, which rounds to
    // 128.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(clamp01(channel) * 255.0f)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::use(const TexturePtr& texture, Rect clip) {
    const Texture* raw = texture.get();
    if (!batches_.empty()) {
        const Batch& last = batches_.back();
        if (last.texture == raw && last.clip.origin == clip.origin && last.clip.size == clip.size) return;
        // A run that received no triangles is dropped when its settings change.
        if (last.indexCount == 0) batches_.pop_back();
    }
    if (texture && std::ranges::find(textures_, texture) == textures_.end()) textures_.push_back(texture);
    batches_.push_back({raw, clip, static_cast<std::uint32_t>(indices_.size()), 0});
}

void DrawList::quad(Rect rect, Rect uv, Color color) {
    const auto colour = bytes(color);
    const Vec2 a = rect.origin;
    const Vec2 b = rect.end();
    polygon({{a, uv.origin, colour},
             {{b.x, a.y}, {uv.end().x, uv.origin.y}, colour},
             {b, uv.end(), colour},
             {{a.x, b.y}, {uv.origin.x, uv.end().y}, colour}});
}

void DrawList::polygon(const std::vector<Vertex>& corners) {
    if (corners.size() < 3) return;
    if (batches_.empty()) batches_.push_back({nullptr, {{0, 0}, {1e9f, 1e9f}}, 0, 0});
    const auto first = static_cast<std::uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    // A fan around the first corner, which is why the shape must be convex: five corners give 0 1
    // 2, 0 2 3 and 0 3 4, nine indices.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
        indices_.insert(indices_.end(), {first, first + i, first + i + 1});
    }
    batches_.back().indexCount += static_cast<std::uint32_t>(corners.size() - 2) * 3;
}

}  // namespace vx
