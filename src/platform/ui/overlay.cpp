/*
 * Draws labels, pictures and buttons straight into the draw list and answers clicks at once from
 * the current touches. `begin` opens each pass: it saves the button rectangles of the pass before,
 * then empties the record that `label` and `button` fill again. `covers` reads that saved copy, so
 * its answer does not depend on how much of the new pass is drawn yet.
 */
#include "platform/ui/overlay.h"

#include "platform/input/input.h"
#include "platform/ui/painter.h"

namespace vx {
namespace {

constexpr Color buttonColor = rgb(0x2a2f38, 0.92f);
constexpr Color buttonPressedColor = rgb(0x1b1f26, 0.95f);

}  // namespace

void Overlay::begin(Vec2 screen) {
    screen_ = screen;
    buttonsBefore_.clear();
    for (const Drawn& each : drawn_) {
        if (each.isButton) buttonsBefore_.push_back(each.rect);
    }
    drawn_.clear();
}

bool Overlay::covers(Vec2 point) const {
    return std::ranges::any_of(buttonsBefore_, [point](const Rect& each) { return each.contains(point); });
}

void Overlay::label(Rect rect, std::string_view text, const LabelStyle& style) {
    const TextFormat format{
        .face = style.face, .size = style.size, .color = style.color, .align = style.align, .wrap = style.wrap};
    const TextLayout layout = layoutText(text, format, rect, 1);
    Painter painter(list_, {{0, 0}, screen_});
    if (style.effect == Text::Effect::Shadow) {
        // The effect goes down before the letters, so that they cover it; the white tint leaves
        // its colour as it is.
        painter.text(layout, {1, 1}, rgb(0xffffff), &style.effectColor);
    } else if (style.effect == Text::Effect::Outline) {
        for (const Vec2& way : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1}}) {
            painter.text(layout, way, rgb(0xffffff), &style.effectColor);
        }
    }
    painter.text(layout, {0, 0}, rgb(0xffffff));
    drawn_.push_back({rect, plainText(text)});
}

void Overlay::texture(Rect rect, const TexturePtr& texture, Color tint, bool keepAspect) {
    if (!texture) return;
    if (keepAspect && texture->height() > 0) {
        const float aspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
        // A square texture in a 200x100 rectangle has aspect 1 against 2, so the height rules:
        // 100x100, centred.
        const Vec2 fitted = rect.size.x / rect.size.y > aspect ? Vec2{rect.size.y * aspect, rect.size.y}
                                                               : Vec2{rect.size.x, rect.size.x / aspect};
        rect = {rect.centre() - fitted * 0.5f, fitted};
    }
    Painter painter(list_, {{0, 0}, screen_});
    painter.image(texture, rect, {{0, 0}, {1, 1}}, tint);
}

bool Overlay::button(Rect rect, std::string_view text) {
    bool clicked = false;
    bool held = false;
    for (const Touch& touch : input_.touches()) {
        // A finger that came down elsewhere and slid onto the button neither presses nor clicks
        // it.
        if (!rect.contains(touch.start)) continue;
        if (touch.phase == TouchPhase::Ended && rect.contains(touch.position)) clicked = true;
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Cancelled && rect.contains(touch.position)) {
            held = true;
        }
    }
    Painter painter(list_, {{0, 0}, screen_});
    // The corners take 8 pixels, or less on a low button: 20 pixels high gives 6.
    painter.sliced(roundedCorners(), rect, Vec4{std::min(8.0f, rect.size.y * 0.3f)},
                   Vec4{roundedCornersRadius / roundedCornersSize}, held ? buttonPressedColor : buttonColor);
    const TextFormat format{.face = Face::CondensedBold,
                            .size = std::min(style_.size, rect.size.y * 0.6f),
                            .align = Align::Centre,
                            .wrap = false,
                            .minSize = 6};
    painter.text(layoutText(text, format, rect, 1), {0, 0}, rgb(0xffffff));
    drawn_.push_back({rect, plainText(text), true});
    return clicked;
}

}  // namespace vx
