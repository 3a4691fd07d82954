/*
 * Paints pictures and text through a Painter, in window pixels scaled from reference units. An
 * image first fits its rectangle to the picture's proportions, then cuts it by the fill amount,
 * and then draws it sliced, rounded or whole; a partial radial fill takes its own path as a fan of
 * corners. Rounded images share one generated picture, built on first use. Text keeps its last
 * layout and sets it again only when something it depends on has changed.
 */
#include "platform/ui/graphics.h"

#include <cmath>

namespace vx {
namespace {

constexpr int cornerPicture = static_cast<int>(roundedCornersSize);

/// The point where a ray from the centre of `rect`, `angle` radians clockwise from straight up, leaves it.
Vec2 edgeAt(Rect rect, float angle) {
    // The ray leaves through whichever side it meets first, hence the smaller reach. A direction
    // almost parallel to a side pair gets a huge reach in place of a division by zero. In a 200 by
    // 100 rectangle, angle 0 reaches 50 up, to the middle of the top.
    const Vec2 half = rect.size * 0.5f;
    const Vec2 direction{std::sin(angle), -std::cos(angle)};
    const float reachX = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float reachY = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return rect.centre() + direction * std::min(reachX, reachY);
}

}  // namespace

const TexturePtr& roundedCorners() {
    static const TexturePtr picture = [] {
        Image image(cornerPicture, cornerPicture);
        const float radius = roundedCornersRadius;
        for (int y = 0; y < cornerPicture; ++y) {
            for (int x = 0; x < cornerPicture; ++x) {
                // Distance past the corner's circle, for a one-pixel soft edge.
                const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Clamping to the square between the four corner centres, 32 to 40, handles
                // corners and straight edges alike. Pixel (0, 0) lies about 12.5 past its circle
                // and is clear; pixel (36, 0) lies 0.5 inside and is solid.
                const Vec2 nearest = glm::clamp(p, Vec2{radius}, Vec2{static_cast<float>(cornerPicture) - radius});
                const float outside = glm::length(p - nearest) - radius;
                std::uint8_t* pixel = image.at(x, y);
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = static_cast<std::uint8_t>(std::lround(clamp01(0.5f - outside) * 255));
            }
        }
        return std::make_shared<Texture>(std::move(image));
    }();
    return picture;
}

void ImageView::setFillAmount(float amount) { fillAmount_ = clamp01(std::isnan(amount) ? 0 : amount); }

void ImageView::paint(Painter& painter, Rect rect, float unit, Color tint) {
    const Color shade = color * tint;
    if (preserveAspect && texture && texture->height() > 0 && uv.size.y != 0) {
        // Proportions are those of the part shown by `uv`, whose size may be negative. With an
        // aspect of 2, a 100 by 100 rectangle becomes 100 by 50 about the same centre, and the
        // fills below work on that.
        const float aspect = static_cast<float>(texture->width()) * std::abs(uv.size.x) /
                             (static_cast<float>(texture->height()) * std::abs(uv.size.y));
        const Vec2 fitted = rect.size.x / rect.size.y > aspect ? Vec2{rect.size.y * aspect, rect.size.y}
                                                               : Vec2{rect.size.x, rect.size.x / aspect};
        rect = {rect.centre() - fitted * 0.5f, fitted};
    }
    if (fill != Fill::None && fillAmount_ <= 0) return;

    // Straight fills narrow the clip, so the picture is uncovered and not squeezed. The old clip
    // must be put back at the end, or later drawing would be cut too.
    const Rect before = painter.clip();
    if (fill == Fill::Horizontal && fillAmount_ < 1) {
        const float width = rect.size.x * fillAmount_;
        painter.narrow({{fillFromEnd ? rect.end().x - width : rect.origin.x, rect.origin.y}, {width, rect.size.y}});
    } else if (fill == Fill::Vertical && fillAmount_ < 1) {
        // Screen y runs down, so a fill from the bottom starts `height` above the lower edge.
        const float height = rect.size.y * fillAmount_;
        painter.narrow({{rect.origin.x, fillFromEnd ? rect.origin.y : rect.end().y - height}, {rect.size.x, height}});
    } else if (fill == Fill::Radial && fillAmount_ < 1) {
        // A fan from the centre reaches every point of a pie slice, however wide, so it needs no other cuts.
        const auto colour = DrawList::bytes(shade);
        const auto corner = [&](Vec2 point) {
            // Texture coordinates follow the point's place in the rectangle, so the slice shows
            // the same part as the whole picture would.
            return DrawList::Vertex{point, uv.origin + (point - rect.origin) / rect.size * uv.size, colour};
        };
        const float sign = fillFromEnd ? -1.0f : 1.0f;
        const float end = fillAmount_ * 2 * pi;
        // The angle from straight up to the top right corner, 45 degrees in a square; the other
        // corners mirror it. Negating the angles for an anticlockwise fill lands on corners again,
        // so one list serves both ways.
        const float cornerAngle = std::atan2(rect.size.x, rect.size.y);
        std::vector<DrawList::Vertex> corners{corner(rect.centre()), corner(edgeAt(rect, 0))};
        for (const float angle : {cornerAngle, pi - cornerAngle, pi + cornerAngle, 2 * pi - cornerAngle}) {
            // Corners the slice has passed must be included, or its edge would cut straight across
            // them. A square filled to 0.4 ends at 144 degrees, so it takes the corners at 45 and
            // 135.
            if (angle < end) corners.push_back(corner(edgeAt(rect, sign * angle)));
        }
        corners.push_back(corner(edgeAt(rect, sign * end)));
        painter.fan(texture, corners);
        return;
    }

    if (texture && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)) {
        const Vec2 pixels{static_cast<float>(std::max(texture->width(), 1)),
                          static_cast<float>(std::max(texture->height(), 1))};
        // The border is given twice: its size on screen, and its share of the texture. A border of
        // 16 on a 64-pixel texture at unit 2 is 32 pixels wide and takes 0.25 of the picture.
        painter.sliced(texture, rect, border * unit, border / Vec4{pixels, pixels}, shade);
    } else if (!texture && cornerRadius > 0) {
        const float inset = roundedCornersRadius / static_cast<float>(cornerPicture);
        painter.sliced(roundedCorners(), rect, Vec4{cornerRadius * unit}, Vec4{inset}, shade);
    } else {
        painter.image(texture, rect, uv, shade);
    }
    painter.setClip(before);
}

void Text::paint(Painter& painter, Rect rect, float unit, Color tint) {
    format.color = color;
    // Anything that affects the layout must be compared here, or a change to it would go on
    // showing the old text. The origin counts too, so a text that moves is laid out again.
    const bool same = laidText_ == text && laidUnit_ == unit && laidBox_.origin == rect.origin &&
                      laidBox_.size == rect.size && laidFormat_.face == format.face &&
                      laidFormat_.size == format.size && laidFormat_.color == format.color &&
                      laidFormat_.align == format.align && laidFormat_.wrap == format.wrap &&
                      laidFormat_.richText == format.richText && laidFormat_.minSize == format.minSize &&
                      laidFormat_.lineSpacing == format.lineSpacing && layout_.current();
    if (!same) {
        layout_ = layoutText(text, format, rect, unit);
        laidText_ = text;
        laidFormat_ = format;
        laidBox_ = rect;
        laidUnit_ = unit;
    }
    // Whole pixels, and at least one, so the effect still shows at small scales: 1.5 at unit 0.5
    // is 0.75, which becomes 1.
    const float reach = std::max(1.0f, std::round(effectDistance * unit));
    // The effect fades with the text: an alpha of 0.6 under a half-clear text becomes 0.3.
    const Color shadow = effectColor.withAlpha(effectColor.a * color.a);
    if (effect == Effect::Shadow) {
        painter.text(layout_, {reach, reach}, tint, &shadow);
    } else if (effect == Effect::Outline) {
        for (const Vec2& way :
             {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}}) {
            painter.text(layout_, way * reach, tint, &shadow);
        }
    }
    // Drawn last, so the text lies over its shadow or the eight copies of its outline.
    painter.text(layout_, {0, 0}, tint);
}

}  // namespace vx
