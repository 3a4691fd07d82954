/*
 * Dresses an existing `RectTransform` as one of the standard elements: each maker adds components
 * to the rect's object, fills them from the constants in theme.h and returns the main one for
 * further adjustment. Buttons and sliders also build child elements under that object. Nothing is
 * kept here between calls.
 */
#include "platform/ui/theme.h"

#include <algorithm>

namespace vx::theme {

ImageView& makePanel(RectTransform& rect) {
    ImageView& image = rect.object().add<ImageView>();
    image.color = panel;
    image.cornerRadius = corner;
    return image;
}

Text& makeHeading(RectTransform& rect, std::string_view words) {
    Text& heading = rect.object().add<Text>();
    heading.text = words;
    heading.color = text;
    // The words stay on one line, so a long heading shrinks instead, from 44 to no less than 22.
    heading.format = {.face = Face::CondensedBold,
                      .size = headingSize,
                      .align = Align::Left,
                      .wrap = false,
                      .minSize = headingSize * 0.5f};
    return heading;
}

Text& makeLabel(RectTransform& rect, std::string_view words, float size, Align align) {
    Text& label = rect.object().add<Text>();
    label.text = words;
    label.color = text;
    label.format = {.face = Face::Regular, .size = size, .align = align, .wrap = true};
    return label;
}

Button& makeButton(RectTransform& rect, std::string_view label, Look look) {
    // Grows a small rect to the touch minimum of 50.4 units each way. This has to come before the
    // caption, whose size is worked out from the height.
    rect.size = glm::max(rect.size, Vec2{minTouch});
    ImageView& face = rect.object().add<ImageView>();
    face.color = look == Look::Main ? amber : secondary;
    face.cornerRadius = corner;
    Button& button = rect.object().add<Button>();
    button.pressedTint = rgb(0xb8b8b8);
    button.disabledTint = rgb(0x9a9a9a, 0.45f);

    RectTransform& words = addElement(rect.object(), "Label").stretch({12, 4, 12, 4});
    Text& caption = words.object().add<Text>();
    caption.text = label;
    caption.color = look == Look::Main ? amberText : text;
    // Half the button's height, capped at 30: a height of 50.4 gives 25.2, and from 60 up the cap
    // holds.
    caption.format = {.face = Face::CondensedBold,
                      .size = std::min(30.0f, rect.size.y * 0.5f),
                      .align = Align::Centre,
                      .wrap = false,
                      .minSize = 14};
    return button;
}

Slider& makeSlider(RectTransform& rect) {
    rect.size.y = std::max(rect.size.y, minTouch);
    // The whole height catches the finger; the track is drawn thin across its middle.
    rect.object().add<ImageView>().color = rgb(0x000000, 0);
    Slider& slider = rect.object().add<Slider>();

    RectTransform& bar = addElement(rect.object(), "Track");
    bar.anchorMin = {0, 0.5f};
    bar.anchorMax = {1, 0.5f};
    bar.size = {0, 12};
    ImageView& trackImage = bar.object().add<ImageView>();
    trackImage.color = track;
    trackImage.cornerRadius = 6;
    // Track, fill and handle stay out of the hit targets, so a finger on them lands on the clear
    // image underneath.
    trackImage.raycastTarget = false;

    RectTransform& fill = addElement(bar.object(), "Fill").stretch();
    ImageView& fillImage = fill.object().add<ImageView>();
    fillImage.color = amber;
    fillImage.cornerRadius = 6;
    fillImage.raycastTarget = false;
    slider.fill = fill;

    RectTransform& handle = addElement(bar.object(), "Handle");
    handle.anchorMin = handle.anchorMax = {0, 0.5f};
    handle.size = {34, 34};
    ImageView& knob = handle.object().add<ImageView>();
    knob.color = rgb(0xffffff);
    // Half of 34, which turns the square into a disc.
    knob.cornerRadius = 17;
    knob.raycastTarget = false;
    slider.handle = handle;
    return slider;
}

}  // namespace vx::theme
