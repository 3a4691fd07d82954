#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw_list.h"
#include "platform/ui/graphics.h"

namespace vx {

class Input;

/// The immediate-mode pass: labels, pictures and buttons that components draw anew every frame from their
/// `drawOverlay`, over all canvases. Rectangles are in window pixels from the top left, sizes in pixels too.
class Overlay {
public:
    /// The look of labels. The pass shares one, and changes to it stay for later labels and later frames.
    struct LabelStyle {
        Face face = Face::Regular;
        float size = 14;
        Color color = rgb(0xffffff);
        Align align = Align::TopLeft;
        bool wrap = true;
        Text::Effect effect = Text::Effect::None;
        Color effectColor = rgb(0x000000, 0.6f);
    };

    Overlay(DrawList& list, const Input& input) : list_(list), input_(input) {}

    Vec2 screenSize() const { return screen_; }
    LabelStyle& labelStyle() { return style_; }

    void label(Rect rect, std::string_view text) { label(rect, text, style_); }
    void label(Rect rect, std::string_view text, const LabelStyle& style);
    /// Stretched over `rect`, or fitted inside it with `keepAspect`.
    void texture(Rect rect, const TexturePtr& texture, Color tint = rgb(0xffffff), bool keepAspect = false);
    /// Draws a button; true in the frame in which a finger that came down on it lifts over it.
    bool button(Rect rect, std::string_view text);

    struct Drawn {
        Rect rect;
        std::string text;  ///< without markup
        bool isButton = false;
    };
    /// The labels and buttons of the last pass.
    const std::vector<Drawn>& drawn() const { return drawn_; }
    /// Whether a finger coming down at `point` lands on a button of the last pass.
    bool covers(Vec2 point) const;

private:
    friend class Ui;
    void begin(Vec2 screen);

    DrawList& list_;
    const Input& input_;
    Vec2 screen_{1280, 720};
    LabelStyle style_;
    std::vector<Drawn> drawn_;
    std::vector<Rect> buttonsBefore_;
};

}  // namespace vx
