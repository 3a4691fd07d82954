/*
 * Turns an element's pictures, fills and letters into quads and polygons of the draw list. `fill`,
 * `sliced` and `text` all go through `image`, which drops what is empty or transparent, sets
 * texture and clip, and then picks a plain quad or a turned one by the frame.
 */
#include "platform/ui/painter.h"

namespace vx {

Rect intersect(Rect a, Rect b) {
    const Vec2 low = glm::max(a.origin, b.origin);
    const Vec2 high = glm::min(a.end(), b.end());
    // Rectangles that lie apart would give a negative size; the clamp makes it zero, which `image`
    // tests for.
    return {low, glm::max(high - low, Vec2{0})};
}

void Painter::narrow(Rect rect) {
    if (frame_.identity()) {
        clip_ = intersect(clip_, rect);
    } else {
        // Successive cuts of a turned frame add up here, and `turnedQuad` trims each quad to them.
        cut_ = cut_ ? intersect(*cut_, rect) : rect;
    }
}

void Painter::fill(Rect rect, Color color) { image(nullptr, rect, {{0, 0}, {1, 1}}, color); }

void Painter::image(const TexturePtr& texture, Rect rect, Rect uv, Color color) {
    if (color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0 || clip_.size.x <= 0 || clip_.size.y <= 0) return;
    list_.use(texture, clip_);
    if (frame_.identity()) {
        list_.quad(rect, uv, color);
    } else {
        turnedQuad(rect, uv, color);
    }
}

void Painter::turnedQuad(Rect rect, Rect uv, Color color) {
    if (cut_) {
        const Rect kept = intersect(rect, *cut_);
        if (kept.size.x <= 0 || kept.size.y <= 0) return;
        // The uv shrinks with the rectangle, so the picture is cropped, not squeezed: keeping 25
        // to 75 of a width of 100 turns uv 0..1 into 0.25..0.75.
        uv = {uv.origin + (kept.origin - rect.origin) / rect.size * uv.size, kept.size / rect.size * uv.size};
        rect = kept;
    }
    const auto colour = DrawList::bytes(color);
    const Vec2 a = rect.origin, b = rect.end();
    list_.polygon({{frame_.apply(a), uv.origin, colour},
                   {frame_.apply({b.x, a.y}), {uv.end().x, uv.origin.y}, colour},
                   {frame_.apply(b), uv.end(), colour},
                   {frame_.apply({a.x, b.y}), {uv.origin.x, uv.end().y}, colour}});
}

void Painter::sliced(const TexturePtr& texture, Rect rect, Vec4 border, Vec4 inset, Color color) {
    // A border larger than the rectangle shrinks evenly, so that small buttons stay round.
    const float fitX = border.x + border.z > rect.size.x ? rect.size.x / (border.x + border.z) : 1;
    const float fitY = border.y + border.w > rect.size.y ? rect.size.y / (border.y + border.w) : 1;
    // The smaller ratio serves both axes: borders of 8 and 8 in a width of 10 give 0.625, so all
    // four shrink by it, and the middle column, now of no width, is dropped by `image`.
    const float fit = std::min(fitX, fitY);
    border *= fit;
    const float xs[4] = {rect.origin.x, rect.origin.x + border.x, rect.end().x - border.z, rect.end().x};
    const float ys[4] = {rect.origin.y, rect.origin.y + border.y, rect.end().y - border.w, rect.end().y};
    const float us[4] = {0, inset.x, 1 - inset.z, 1};
    const float vs[4] = {0, inset.y, 1 - inset.w, 1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            image(texture, {{xs[column], ys[row]}, {xs[column + 1] - xs[column], ys[row + 1] - ys[row]}},
                  {{us[column], vs[row]}, {us[column + 1] - us[column], vs[row + 1] - vs[row]}}, color);
        }
    }
}

void Painter::fan(const TexturePtr& texture, const std::vector<DrawList::Vertex>& corners) {
    if (corners.size() < 3 || clip_.size.x <= 0 || clip_.size.y <= 0) return;
    list_.use(texture, clip_);
    if (frame_.identity()) {
        list_.polygon(corners);
        return;
    }
    std::vector<DrawList::Vertex> turned = corners;
    for (DrawList::Vertex& corner : turned) corner.position = frame_.apply(corner.position);
    list_.polygon(turned);
}

void Painter::text(const TextLayout& layout, Vec2 offset, Color tint, const Color* recolor) {
    const TexturePtr& atlas = glyphAtlas();
    for (const GlyphQuad& glyph : layout.glyphs) {
        // `recolor` replaces the letter's own colour, markup included, but `tint` still multiplies
        // it, so a shadow fades along with its text.
        const Color color = (recolor ? *recolor : glyph.color) * tint;
        image(atlas, {glyph.rect.origin + offset, glyph.rect.size}, glyph.uv, color);
    }
}

}  // namespace vx
