/*
 * Builds round icon faces and shadowed captions from the header's inline element, plate and
 * picture builders.
 */
#include "content/scenes/mission/widgets.h"

namespace vx::stage {

RectTransform& iconFace(Object& parent, std::string_view name, icons::Icon icon, Vec2 anchor, Vec2 position, float size,
                        theme::Look look) {
    size = std::max(size, theme::minTouch);
    RectTransform& rect = element(parent, name, anchor, position, {size, size});
    // Half the side as corner radius turns the square into a circle. The plate takes the touches,
    // because `picture` switches raycasts off for the icon lying over it.
    plate(rect, look == theme::Look::Main ? theme::amber : theme::secondary, size * 0.5f).raycastTarget = true;
    RectTransform& mark = filling(rect.object(), "Icon", size * 0.22f);
    picture(mark, icons::texture(icon), look == theme::Look::Main ? theme::amberText : theme::text);
    return rect;
}

Text& caption(RectTransform& rect, std::string_view words, float size, Align align, Color color) {
    Text& text = rect.object().add<Text>();
    text.text = words;
    text.color = color;
    text.format = {.face = Face::CondensedBold, .size = size, .align = align, .wrap = true, .minSize = size * 0.5f};
    text.effect = Text::Effect::Shadow;
    return text;
}

}  // namespace vx::stage
