/*
 * Turns rifle models into white silhouettes on the CPU. gather walks the tree of parts and
 * flattens its triangles to two dimensions, draw fits them to the picture, marks the samples they
 * cover and turns coverage into alpha, and side keeps one texture for each rifle. Depth plays no
 * role, since only the outline is wanted.
 */
#include "content/art/ui/rifle_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "content/art/model.h"
#include "content/art/rifles/rifle.h"

namespace vx::rifle_pictures {
namespace {

constexpr int width = 320, height = 112;  ///< pixels of each picture
constexpr int samples = 4;                ///< a side of the grid of samples in each pixel, for smooth edges
constexpr float margin = 6;               ///< pixels left clear round the shape

/// Every triangle of the model seen from its left side: the barrel's way (+Z) to the right, up (+Y) up.
void gather(const art::Part& part, const Mat4& frame, std::vector<std::array<Vec2, 3>>& triangles) {
    // Turns a part about its own origin, then moves it, then applies its parent's frame. The
    // children below receive this product, so their positions are relative to this part.
    const Mat4 here = frame * glm::translate(Mat4{1}, part.position) * glm::mat4_cast(fromEuler(part.euler));
    for (const art::Piece& piece : part.pieces) {
        if (!piece.mesh) continue;
        const auto& vertices = piece.mesh->vertices;
        const auto& indices = piece.mesh->indices;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            std::array<Vec2, 3> flat;
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const Vec3 at{here * Vec4{vertices[indices[i + corner]].position, 1}};
                // Dropping x flattens the model from the side. y is negated because the picture's
                // rows count downwards.
                flat[corner] = {at.z, -at.y};
            }
            triangles.push_back(flat);
        }
    }
    for (const art::Part& child : part.parts) gather(child, here, triangles);
}

// Twice the signed area of the triangle a, b, p: its sign tells on which side of the line from a
// to b the point lies, and it is zero on the line.
float edge(Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Image draw(int rifle) {
    std::vector<std::array<Vec2, 3>> triangles;
    gather(art::rifleModel(rifle, {}), Mat4{1}, triangles);
    Image picture(width, height);
    // With no triangles the bounds below would keep their starting values of 1e9 and give a
    // meaningless scale.
    if (triangles.empty()) return picture;
    Vec2 low{1e9f}, high{-1e9f};
    for (const auto& triangle : triangles) {
        for (const Vec2& p : triangle) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    }
    // Fitted whole and centred, the same scale across and up.
    const Vec2 room{width - 2 * margin, height - 2 * margin};
    // The tighter direction decides. The room is 308 by 100 pixels, so a shape 1.1 by 0.25 gets
    // min(280, 400) = 280. The lower limit of 1e-4 prevents a division by zero for a flat shape.
    const float scale = std::min(room.x / std::max(high.x - low.x, 1e-4f), room.y / std::max(high.y - low.y, 1e-4f));
    const Vec2 offset = Vec2{width, height} * 0.5f - (low + high) * 0.5f * scale;
    constexpr int wide = width * samples, tall = height * samples;
    // One flag for each sample, not a count, so overlapping triangles don't make a pixel more
    // opaque.
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(wide * tall), 0);
    for (auto& triangle : triangles) {
        for (Vec2& p : triangle) p = (p * scale + offset) * static_cast<float>(samples);
        const Vec2 a = triangle[0], b = triangle[1], c = triangle[2];
        const float area = edge(a, b, c);
        // A triangle seen edge-on covers nothing, and its area is a divisor below.
        if (std::abs(area) < 1e-6f) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
        const int x1 = std::min(wide - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
        const int y1 = std::min(tall - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Either winding, since the side seen may be a triangle's back.
                const float u = edge(b, c, p) / area, v = edge(c, a, p) / area, w = edge(a, b, p) / area;
                if (u >= 0 && v >= 0 && w >= 0) covered[static_cast<std::size_t>(y * wide + x)] = 1;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int count = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx)
                    count += covered[static_cast<std::size_t>((y * samples + sy) * wide + x * samples + sx)];
            }
            std::uint8_t* pixel = picture.at(x, y);
            pixel[0] = pixel[1] = pixel[2] = 255;
            // Alpha is the covered share of 16 samples: 16 give 255, 8 give 127. The colour stays
            // white even where alpha is 0, so soft edges don't darken when tinted.
            pixel[3] = static_cast<std::uint8_t>(count * 255 / (samples * samples));
        }
    }
    return picture;
}

}  // namespace

const TexturePtr& side(int rifle) {
    static std::array<TexturePtr, art::rifleCount> drawn;
    const auto index = static_cast<std::size_t>(std::clamp(rifle, 0, art::rifleCount - 1));
    // Draws the clamped index, not the raw argument, so the slot and its picture agree.
    if (!drawn[index]) drawn[index] = std::make_shared<Texture>(draw(static_cast<int>(index)));
    return drawn[index];
}

}  // namespace vx::rifle_pictures
