/*
 * Draws filled and stroked shapes into an RGBA image on the CPU. `Path` flattens curves into
 * straight segments as it is built, keeping pieces of points with a closed flag for each.
 * `VectorImage` turns a path into one coverage value per pixel, by scan lines for fills and by
 * distance for strokes, and `blend` then paints or erases through that mask. As the whole path is
 * masked first, a translucent shape that overlaps itself is not tinted twice.
 */
#include "platform/ui/vector_art.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

constexpr int curveSteps = 16;
constexpr int rowSamples = 5;  ///< scan lines within each row of pixels, for smooth slopes

}  // namespace

Path& Path::moveTo(Vec2 point) {
    pieces_.push_back({point});
    closed_.push_back(false);
    return *this;
}

Path& Path::lineTo(Vec2 point) {
    if (pieces_.empty()) return moveTo(point);
    pieces_.back().push_back(point);
    return *this;
}

// Samples a quadratic Bézier from the last point. Step 0 is skipped because that point is already
// in the piece, and the last step has t = 1, which lands on `point` itself. Halfway, at i = 8, the
// weights are 0.25, 0.5 and 0.25.
Path& Path::quadTo(Vec2 control, Vec2 point) {
    const Vec2 start = pieces_.empty() ? control : pieces_.back().back();
    for (int i = 1; i <= curveSteps; ++i) {
        const float t = static_cast<float>(i) / curveSteps;
        lineTo((1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * point);
    }
    return *this;
}

Path& Path::cubicTo(Vec2 first, Vec2 second, Vec2 point) {
    const Vec2 start = pieces_.empty() ? first : pieces_.back().back();
    for (int i = 1; i <= curveSteps; ++i) {
        const float t = static_cast<float>(i) / curveSteps;
        const float u = 1 - t;
        lineTo(u * u * u * start + 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * point);
    }
    return *this;
}

// Angles are in degrees, turning from +x towards +y. A segment spans about 6 degrees, with at
// least 4 segments in all: a quarter turn gets 15, a full circle 60.
Path& Path::arc(Vec2 centre, float radius, float from, float to) {
    const int steps = std::max(4, static_cast<int>(std::abs(to - from) / 6));
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
        const Vec2 point = centre + radius * Vec2{std::cos(angle), std::sin(angle)};
        // An open piece is joined to the arc's start by a straight line, which is how
        // `roundedRect` gets its sides; after a closed one the arc begins a new piece.
        if (i == 0 && (pieces_.empty() || closed_.back())) {
            moveTo(point);
        } else {
            lineTo(point);
        }
    }
    return *this;
}

Path& Path::close() {
    if (!pieces_.empty() && !closed_.back()) {
        closed_.back() = true;
        // Repeats the first point so that a stroke, which does not wrap round, draws the closing
        // edge.
        pieces_.back().push_back(pieces_.back().front());
    }
    return *this;
}

Path& Path::circle(Vec2 centre, float radius) {
    moveTo(centre + Vec2{radius, 0});
    closed_.back() = false;
    arc(centre, radius, 0, 360);
    return close();
}

Path& Path::roundedRect(Rect rect, float radius) {
    // Beyond half the shorter side the corners would cross: a 40 by 20 rect asked for 14 gets 10.
    radius = std::min({radius, rect.size.x * 0.5f, rect.size.y * 0.5f});
    const Vec2 a = rect.origin + radius;
    const Vec2 b = rect.end() - radius;
    moveTo({a.x, rect.origin.y});
    arc({b.x, a.y}, radius, -90, 0);
    arc(b, radius, 0, 90);
    arc({a.x, b.y}, radius, 90, 180);
    arc(a, radius, 180, 270);
    return close();
}

Path& Path::polygon(const std::vector<Vec2>& corners) {
    if (corners.empty()) return *this;
    moveTo(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i) lineTo(corners[i]);
    return close();
}

std::vector<float> VectorImage::fillCoverage(const Path& path) const {
    const int width = image_.width;
    const int height = image_.height;
    std::vector<float> coverage(static_cast<std::size_t>(width * height), 0);
    struct Crossing {
        float x;
        int winding;
    };
    std::vector<Crossing> crossings;
    for (int row = 0; row < height; ++row) {
        for (int sample = 0; sample < rowSamples; ++sample) {
            const float y = static_cast<float>(row) + (static_cast<float>(sample) + 0.5f) / rowSamples;
            crossings.clear();
            for (const auto& piece : path.pieces()) {
                // Every piece counts as closed for filling.
                for (std::size_t i = 0; i < piece.size(); ++i) {
                    const Vec2 a = piece[i];
                    const Vec2 b = piece[(i + 1) % piece.size()];
                    // Only edges with one end past the scan line count. A corner exactly on the
                    // line falls on the same side for both its edges, and level edges drop out, so
                    // the division below cannot be by zero.
                    if ((a.y <= y) == (b.y <= y)) continue;
                    crossings.push_back({a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x), b.y > a.y ? 1 : -1});
                }
            }
            std::ranges::sort(crossings, {}, &Crossing::x);
            int winding = 0;
            for (std::size_t i = 0; i + 1 < crossings.size(); ++i) {
                winding += crossings[i].winding;
                // Nonzero rule: overlapping pieces wound the same way merge, while one wound the
                // other way inside cuts a hole, since 1 - 1 = 0.
                if (winding == 0) continue;
                // The span from this crossing to the next, with its ends covering parts of pixels.
                const float from = std::clamp(crossings[i].x, 0.0f, static_cast<float>(width));
                const float to = std::clamp(crossings[i + 1].x, 0.0f, static_cast<float>(width));
                for (int x = static_cast<int>(from); x < width && static_cast<float>(x) < to; ++x) {
                    // Each scan line adds a fifth of the width it covers: a span from 2.25 to 4.5
                    // gives pixels 2, 3 and 4 the shares 0.15, 0.2 and 0.1.
                    const float inside =
                        std::min(to, static_cast<float>(x + 1)) - std::max(from, static_cast<float>(x));
                    coverage[static_cast<std::size_t>(row * width + x)] += inside / rowSamples;
                }
            }
        }
    }
    for (float& each : coverage) each = clamp01(each);
    return coverage;
}

std::vector<float> VectorImage::strokeCoverage(const Path& path, float width) const {
    const int w = image_.width;
    const int h = image_.height;
    std::vector<float> coverage(static_cast<std::size_t>(w * h), 0);
    const float half = width * 0.5f;
    for (const auto& piece : path.pieces()) {
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const Vec2 a = piece[i];
            // The last point pairs with itself, so a piece of one point still draws a dot.
            const Vec2 b = i + 1 < piece.size() ? piece[i + 1] : piece[i];
            const Vec2 low = glm::floor(glm::min(a, b) - half - 1.0f);
            const Vec2 high = glm::ceil(glm::max(a, b) + half + 1.0f);
            const Vec2 along = b - a;
            const float length2 = glm::dot(along, along);
            for (int y = std::max(0, static_cast<int>(low.y)); y < std::min(h, static_cast<int>(high.y)); ++y) {
                for (int x = std::max(0, static_cast<int>(low.x)); x < std::min(w, static_cast<int>(high.x)); ++x) {
                    const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    // Clamping to the segment's ends gives round caps and joins; a zero-length
                    // segment is measured from its single point.
                    const float t = length2 > 0 ? clamp01(glm::dot(p - a, along) / length2) : 0;
                    const float distance = glm::length(p - (a + along * t));
                    float& cell = coverage[static_cast<std::size_t>(y * w + x)];
                    // Fades over one pixel centred on the edge: at width 4, distances of 1.5, 2
                    // and 2.5 give 1, 0.5 and 0. Taking the maximum, not the sum, keeps joints
                    // from growing heavier.
                    cell = std::max(cell, clamp01(half - distance + 0.5f));
                }
            }
        }
    }
    return coverage;
}

void VectorImage::blend(const std::vector<float>& coverage, Color color, bool erasing) {
    for (int y = 0; y < image_.height; ++y) {
        for (int x = 0; x < image_.width; ++x) {
            const float cover = coverage[static_cast<std::size_t>(y * image_.width + x)];
            if (cover <= 0) continue;
            std::uint8_t* pixel = image_.at(x, y);
            const float below = static_cast<float>(pixel[3]) / 255.0f;
            if (erasing) {
                pixel[3] = static_cast<std::uint8_t>(std::lround(below * (1 - cover) * 255));
                continue;
            }
            // Over, in straight alpha.
            const float above = color.a * cover;
            const float alpha = above + below * (1 - above);
            // A clear colour over a clear pixel would make `channel` divide by zero.
            if (alpha <= 0) continue;
            // Weights both colours by their alpha, then divides by the joint alpha. White at 0.5
            // over opaque black gives alpha 1 and channel 0.5, stored as 128.
            const auto channel = [&](int index, float value) {
                const float under = static_cast<float>(pixel[index]) / 255.0f;
                pixel[index] =
                    static_cast<std::uint8_t>(std::lround((value * above + under * below * (1 - above)) / alpha * 255));
            };
            channel(0, color.r);
            channel(1, color.g);
            channel(2, color.b);
            pixel[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
}

void VectorImage::fill(const Path& path, Color color) { blend(fillCoverage(path), color, false); }
void VectorImage::stroke(const Path& path, float width, Color color) {
    blend(strokeCoverage(path, width), color, false);
}
void VectorImage::erase(const Path& path) { blend(fillCoverage(path), {}, true); }
void VectorImage::eraseStroke(const Path& path, float width) { blend(strokeCoverage(path, width), {}, true); }

}  // namespace vx
