/*
 * Rasterizes a draw list into an RGBA image on the processor and can save the result as PNG.
 * Batches are drawn in list order, so later ones cover earlier ones. For each triangle, draw()
 * visits the pixels of its bounding box within the clip, interpolates colour and texture position
 * at their centres, and blends over what the target already holds. The target is not cleared
 * first, so the caller supplies the background.
 */
#pragma once

#include <cmath>
#include <string>

#include <stb/stb_image_write.h>

#include "platform/render/draw_list.h"

namespace vx::raster {

/// Draws a draw list the way the renderer does, on the processor, so that a test can look at the UI without GL.
/// Colours blend over in straight alpha; textures are sampled smoothly.
inline void draw(const DrawList& list, Image& target) {
    const auto sample = [](const Texture& texture, Vec2 uv) {
        const Image& image = texture.image();
        // An image without width counts as white, leaving the vertex colour unchanged. It also
        // keeps the clamp below from getting an upper bound of -1.
        if (image.width == 0) return Vec4{1};
        // Texel centres lie at halves. With a width of 4, u = 0.5 gives 2 - 0.5 = 1.5, an even mix
        // of texels 1 and 2.
        const Vec2 p = uv * Vec2{image.width, image.height} - 0.5f;
        const int x0 = static_cast<int>(std::floor(p.x));
        const int y0 = static_cast<int>(std::floor(p.y));
        const Vec2 f = p - Vec2{x0, y0};
        const auto texel = [&](int x, int y) {
            // At u = 0 the left neighbour is texel -1; clamping repeats the edge instead.
            const std::uint8_t* t = image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
            return Vec4{t[0], t[1], t[2], t[3]} / 255.0f;
        };
        return glm::mix(glm::mix(texel(x0, y0), texel(x0 + 1, y0), f.x),
                        glm::mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), f.x), f.y);
    };
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    for (const DrawList::Batch& batch : list.batches()) {
        // Cutting the clip to the target keeps the pixel loops inside the image.
        const Vec2 clipLow = glm::max(batch.clip.origin, Vec2{0});
        const Vec2 clipHigh = glm::min(batch.clip.end(), Vec2{target.width, target.height});
        for (std::uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount + 1; i += 3) {
            const DrawList::Vertex& a = vertices[indices[i]];
            const DrawList::Vertex& b = vertices[indices[i + 1]];
            const DrawList::Vertex& c = vertices[indices[i + 2]];
            // Twice the signed area. Dividing the edge values by it cancels the sign, so both
            // windings are drawn.
            const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                               (b.position.y - a.position.y) * (c.position.x - a.position.x);
            if (std::abs(area) < 1e-6f) continue;
            const Vec2 low = glm::max(glm::floor(glm::min(glm::min(a.position, b.position), c.position)), clipLow);
            const Vec2 high = glm::min(glm::ceil(glm::max(glm::max(a.position, b.position), c.position)), clipHigh);
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                    const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    const auto edge = [&p](Vec2 from, Vec2 to) {
                        return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
                    };
                    // Each weight is the share of the corner opposite the edge. For a (0,0), b
                    // (4,0), c (0,4) and p (0.5,0.5), the area is 16, wa 12/16 = 0.75, wb 2/16 =
                    // 0.125 and wc the remaining 0.125. Outside the triangle at least one weight
                    // is negative.
                    const float wa = edge(b.position, c.position) / area;
                    const float wb = edge(c.position, a.position) / area;
                    const float wc = 1 - wa - wb;
                    if (wa < 0 || wb < 0 || wc < 0) continue;
                    const auto colourOf = [](const DrawList::Vertex& v) {
                        return Vec4{v.color[0], v.color[1], v.color[2], v.color[3]} / 255.0f;
                    };
                    Vec4 colour = colourOf(a) * wa + colourOf(b) * wb + colourOf(c) * wc;
                    if (batch.texture) colour *= sample(*batch.texture, a.uv * wa + b.uv * wb + c.uv * wc);
                    std::uint8_t* pixel = target.at(x, y);
                    for (int k = 0; k < 3; ++k) {
                        // Colour runs from 0 to 1 and the pixel from 0 to 255. White at alpha 0.5
                        // over 100 gives 127.5 + 50 = 177.5, rounded to 178.
                        pixel[k] = static_cast<std::uint8_t>(
                            std::lround(colour[k] * 255 * colour.a + pixel[k] * (1 - colour.a)));
                    }
                    pixel[3] = 255;
                }
            }
        }
    }
}

inline void save(const Image& image, const std::string& path) {
    stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(), image.width * 4);
}

}  // namespace vx::raster
